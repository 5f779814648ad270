// A GameManager on a scene that holds only what the catalogue build looks at: the encounter
// form with its drop-downs. Shared by the catalogue's GameManager tests.
#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "catalogue/enemy_record.h"
#include "engine/scene.h"
#include "support/app_world.h"

class GameManagerTestAccess {
 public:
  static void inicializarEnemigos(GameManager& game) { game.inicializarEnemigos(); }
  static void inicializarEnemigos(GameManager& game, std::span<const catalogue::Row> rows) {
    game.inicializarEnemigos(rows);
  }
  static const catalogue::CrBuckets* listaEnemies(const GameManager& game) { return game.listaEnemies.get(); }
};

namespace catalogue_scene {

inline const std::vector<std::string> kDifficultyOptions = {"Choose a difficulty", "Easy", "Hard"};
inline constexpr int kDifficultyChosen = 2;
// What the scene put into the filters before the build; none of it may survive.
inline const std::vector<std::string> kStaleOptions = {"left from the scene", "any", "Any Size"};
inline constexpr int kStaleChosen = 2;

// The encounter form, hidden as it is at start-up. Its drop-downs in scene order: the difficulty,
// then the four filters inside a nested, hidden group, then any extra one at the end, so that
// the lookup has to go depth-first through hidden objects to find them in order. Of the
// GameManager's collaborators the catalogue build uses none but the scene.
class CatalogueScene : private fakes::AppWorld {
 public:
  using AppWorld::gm;

  explicit CatalogueScene(std::size_t dropdownCount = 5) {
    engine::SceneObject& form = scene.create("canvasEncounter");
    form.setActive(false);
    form.createChild("title").add<engine::TextLabel>({"New encounter"});
    if (dropdownCount > 0) {
      auto& difficulty = form.createChild("difficulty").add<engine::Dropdown>();
      difficulty.addOptions(kDifficultyOptions);
      difficulty.value = kDifficultyChosen;
      dropdowns_.push_back(&difficulty);
    }
    engine::SceneObject& filters = form.createChild("filters");
    filters.setActive(false);
    const char* const names[] = {"sizeFilter", "creatureTypeFilter", "environmentFilter", "planetFilter"};
    for (std::size_t i = 1; i < dropdownCount && i <= 4; ++i) {
      engine::SceneObject& holder = filters.createChild(std::string(names[i - 1]) + "Row");
      holder.createChild("caption").add<engine::TextLabel>({names[i - 1]});
      dropdowns_.push_back(&addStale(holder.createChild(names[i - 1])));
    }
    for (std::size_t i = 5; i < dropdownCount; ++i)
      dropdowns_.push_back(&addStale(form.createChild("extra")));
    gm.canvasEncounter = &form;
  }

  // Element i of the form's drop-downs, in scene order.
  engine::Dropdown& dropdown(std::size_t i) { return *dropdowns_.at(i); }
  std::size_t dropdownCount() const { return dropdowns_.size(); }

  void build() { GameManagerTestAccess::inicializarEnemigos(gm); }
  void build(std::span<const catalogue::Row> rows) { GameManagerTestAccess::inicializarEnemigos(gm, rows); }
  const catalogue::CrBuckets* buckets() const { return GameManagerTestAccess::listaEnemies(gm); }

 private:
  static engine::Dropdown& addStale(engine::SceneObject& object) {
    auto& dropdown = object.add<engine::Dropdown>();
    dropdown.addOptions(kStaleOptions);
    dropdown.value = kStaleChosen;
    return dropdown;
  }

  std::vector<engine::Dropdown*> dropdowns_;
};

}  // namespace catalogue_scene
