// The test programs' one way into GameManager's private encounter stages and state.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "app/game_manager.h"

// Holds no state: each static function forwards to the GameManager member of the same name, so
// tests run the real stages on the object they pass in.
class GameManagerTestAccess {
 public:
  static void inicializarEnemigos(GameManager& gm) { gm.inicializarEnemigos(); }

  // Returns the owning pointer itself by reference, so a test can replace or reset the catalogue
  // and not only read it. The two accessors below likewise let a test write to the manager's
  // state.
  static std::unique_ptr<catalogue::CrBuckets>& listaEnemies(GameManager& gm) { return gm.listaEnemies; }
  static std::vector<catalogue::RecordRef>& resultados(GameManager& gm) { return gm.resultados; }
  static std::int32_t& numEncuentros(GameManager& gm) { return gm.numEncuentros; }

  static encounter::FormFilter readFormFilter(const GameManager& gm) { return gm.readFormFilter(); }
  // Reads the form anew on each call, so a test sees a changed toggle or drop-down without passing
  // a filter itself.
  static bool comprobarResultadoParcial(const GameManager& gm, const catalogue::EnemyRecord& record) {
    return gm.comprobarResultadoParcial(record, gm.readFormFilter());
  }
  static encounter::CandidatesByCr buildCandidates(const GameManager& gm) { return gm.buildCandidates(); }

  static const encounter::GroupPattern& drawGroupPattern(GameManager& gm, std::int32_t maxEnemies) {
    return gm.drawGroupPattern(maxEnemies);
  }
  static std::int32_t spendXpBudget(GameManager& gm, const encounter::GroupPattern& pattern,
                                    std::int32_t xpBudget, const encounter::CandidatesByCr& candidatesByCr) {
    return gm.spendXpBudget(pattern, xpBudget, candidatesByCr);
  }

  static void buildResultCards(GameManager& gm) { gm.buildResultCards(); }
  static void removeResultCards(GameManager& gm) { gm.removeResultCards(); }
};
