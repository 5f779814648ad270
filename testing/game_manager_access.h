// The tests' one way into GameManager's private stages and state.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/game_manager.h"

// Forwards test calls to GameManager through static functions that keep no state, so whatever a
// test sees or changes belongs to the gm it passes. The forwarders name private members directly,
// which compiles only while GameManager grants this class access. State comes back by reference
// and the stages are called one at a time, so a test can fill the lists itself, run a single stage
// and read what it left.
class GameManagerTestAccess {
 public:
  // The start-up sequence, as the engine runs it.
  static void start(GameManager& gm) { static_cast<engine::Behaviour&>(gm).start(); }

  // A reference to the owning pointer itself: a test can put its own buckets in place, and
  // assigning or resetting it destroys the old ones.
  static std::unique_ptr<catalogue::CrBuckets>& listaEnemies(GameManager& gm) { return gm.listaEnemies; }
  static std::vector<catalogue::RecordRef>& resultados(GameManager& gm) { return gm.resultados; }
  static std::int32_t& numEncuentros(GameManager& gm) { return gm.numEncuentros; }
  // A const reference, so a test can look at or copy the pointer but not replace it; a copy keeps
  // the banner alive after gm lets go of it.
  static const std::shared_ptr<adsdk::BannerView>& bannerView(const GameManager& gm) { return gm.bannerView; }
  static const std::shared_ptr<adsdk::InterstitialAd>& interstitial(const GameManager& gm) {
    return gm.interstitial;
  }

  static void inicializarEnemigos(GameManager& gm) { gm.inicializarEnemigos(); }
  static encounter::Budget encounterBudget(const GameManager& gm, std::int32_t size, std::int32_t level,
                                           std::int32_t difficulty) {
    return gm.encounterBudget(size, level, difficulty);
  }
  static double averagePartyLevel(const GameManager& gm, std::int32_t size, std::int32_t level) {
    return gm.averagePartyLevel(size, level);
  }
  static double encounterCr(const GameManager& gm, double apl, std::int32_t difficulty) {
    return gm.encounterCr(apl, difficulty);
  }
  static std::int32_t experienciaXcr(const GameManager& gm, double cr) { return gm.experienciaXcr(cr); }
  static std::int32_t experienciaPosicion(const GameManager& gm, std::int32_t x) {
    return gm.experienciaPosicion(x);
  }
  // The optional lets a test pass no text at all as a case apart from an empty text.
  static std::int32_t experiencString(const GameManager& gm, std::optional<std::string_view> cad) {
    return gm.experiencString(cad);
  }
  static std::int32_t parseFormNumber(const GameManager& gm, std::string_view text,
                                      std::int32_t defaultValue) {
    return gm.parseFormNumber(text, defaultValue);
  }
  static bool comprobarPertenencias(const GameManager& gm, std::string_view code) {
    return gm.comprobarPertenencias(code);
  }
  static bool comprobarResultadoParcial(const GameManager& gm, const catalogue::EnemyRecord& record) {
    return gm.comprobarResultadoParcial(record);
  }
  static encounter::CandidatesByCr buildCandidates(const GameManager& gm) { return gm.buildCandidates(); }
  // The pattern comes back by reference and can go straight into spendXpBudget, with the value
  // buildCandidates returns as its last argument.
  static const encounter::GroupPattern& drawGroupPattern(GameManager& gm, std::int32_t maxEnemies) {
    return gm.drawGroupPattern(maxEnemies);
  }
  static std::int32_t spendXpBudget(GameManager& gm, const encounter::GroupPattern& pattern,
                                    std::int32_t xpBudget, const encounter::CandidatesByCr& candidatesByCr) {
    return gm.spendXpBudget(pattern, xpBudget, candidatesByCr);
  }
  static void buildResultCards(GameManager& gm) { gm.buildResultCards(); }
  static void removeResultCards(GameManager& gm) { gm.removeResultCards(); }

  static void requestBanner(GameManager& gm) { gm.RequestBanner(); }
  static void requestInterstitial(GameManager& gm) { gm.RequestInterstitial(); }
  static engine::Routine mostrarAds2(GameManager& gm) { return gm.mostrarAds2(); }
  static engine::Routine mostrarAds(GameManager& gm) { return gm.mostrarAds(); }
};
