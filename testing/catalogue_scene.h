// A scene that holds only what the catalogue build looks at: the encounter form with its
// drop-downs, and the CR buckets the build leaves. Shared by the catalogue build's tests.
#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "catalogue/catalogue_build.h"
#include "catalogue/catalogue_rows.h"
#include "catalogue/enemy_record.h"
#include "engine/scene.h"

namespace catalogue_scene {

inline const std::vector<std::string> kDifficultyOptions = {"Choose a difficulty", "Easy", "Hard"};
inline constexpr int kDifficultyChosen = 2;
// What the scene put into the filters before the build; none of it may survive.
inline const std::vector<std::string> kStaleOptions = {"left from the scene", "any", "Any Size"};
inline constexpr int kStaleChosen = 2;

// The encounter form, hidden as it is at start-up. Its drop-downs in scene order: the difficulty,
// then the four filters inside a nested, hidden group, then any extra one at the end, so that
// the lookup has to go depth-first through hidden objects to find them in order.
class CatalogueScene {
 public:
  // What the build is given as the form; a test may unset it.
  engine::SceneObject* form = nullptr;

  explicit CatalogueScene(std::size_t dropdownCount = 5) {
    engine::SceneObject& panel = scene_.create("canvasEncounter");
    panel.setActive(false);
    panel.createChild("title").add<engine::TextLabel>({"New encounter"});
    if (dropdownCount > 0) {
      auto& difficulty = panel.createChild("difficulty").add<engine::Dropdown>();
      difficulty.addOptions(kDifficultyOptions);
      difficulty.value = kDifficultyChosen;
      dropdowns_.push_back(&difficulty);
    }
    engine::SceneObject& filters = panel.createChild("filters");
    filters.setActive(false);
    const char* const names[] = {"sizeFilter", "creatureTypeFilter", "environmentFilter", "planetFilter"};
    for (std::size_t i = 1; i < dropdownCount && i <= 4; ++i) {
      engine::SceneObject& holder = filters.createChild(std::string(names[i - 1]) + "Row");
      holder.createChild("caption").add<engine::TextLabel>({names[i - 1]});
      dropdowns_.push_back(&addStale(holder.createChild(names[i - 1])));
    }
    for (std::size_t i = 5; i < dropdownCount; ++i)
      dropdowns_.push_back(&addStale(panel.createChild("extra")));
    form = &panel;
  }

  // Element i of the form's drop-downs, in scene order.
  engine::Dropdown& dropdown(std::size_t i) { return *dropdowns_.at(i); }
  std::size_t dropdownCount() const { return dropdowns_.size(); }

  // The build as start-up runs it, over the built-in table or over the given rows.
  void build() { build(catalogue::catalogueRows()); }
  void build(std::span<const catalogue::Row> rows) { catalogue::buildCatalogue(rows, form, listaEnemies_); }
  const catalogue::CrBuckets* buckets() const { return listaEnemies_.get(); }

 private:
  static engine::Dropdown& addStale(engine::SceneObject& object) {
    auto& dropdown = object.add<engine::Dropdown>();
    dropdown.addOptions(kStaleOptions);
    dropdown.value = kStaleChosen;
    return dropdown;
  }

  engine::Scene scene_;
  std::vector<engine::Dropdown*> dropdowns_;
  std::unique_ptr<catalogue::CrBuckets> listaEnemies_;
};

}  // namespace catalogue_scene
