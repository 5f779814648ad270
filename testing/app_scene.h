// The app's own scene (app::buildScene) around a GameManager with fakes, and the ways a user
// reaches it: the widgets of the form and the result lines by position, the message, the form
// filled in as a user fills it.
#pragma once
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/scene_layout.h"
#include "engine/scene.h"
#include "testing/app_world.h"
#include "testing/game_manager_access.h"
#include "testing/scene_queries.h"
#include "testing/seeded_random.h"

namespace app_test {

using Access = GameManagerTestAccess;
using scene_query::press;
using scene_query::widgets;

// The app's scene with everything around it faked; nothing has run yet. Random draws come from
// a seeded generator unless a test scripts them.
struct AppScene : fakes::AppWorld {
  fakes::SeededRandom draws{20240611u, fakes::SeededRandom::Keep::nothing};

  // `sdk` stands in for the fake SDK when a test watches the SDK's calls itself.
  explicit AppScene(adsdk::AdsSdk* sdk = nullptr) : AppWorld(sdk) {
    random.fallBackOn(draws);
    app::buildScene(scene, gm);
  }

  std::vector<engine::Dropdown*> dropdowns() { return widgets<engine::Dropdown>(gm.canvasEncounter); }
  std::vector<engine::TextInput*> fields() { return widgets<engine::TextInput>(gm.canvasEncounter); }
  std::vector<engine::Toggle*> toggles() { return widgets<engine::Toggle>(gm.canvasEncounter); }
  std::vector<engine::TextLabel*> resultLines() {
    return widgets<engine::TextLabel>(gm.canvasResultadosEncuentros);
  }
  std::string message() { return widgets<engine::TextLabel>(gm.canvasMensaje).at(0)->text; }

  // The form as a user fills it: party size, level, largest number of enemies, difficulty.
  void fill(std::string size, std::string level, std::string maxEnemies, int difficulty) {
    const auto f = fields();
    f.at(0)->text = std::move(size);
    f.at(1)->text = std::move(level);
    f.at(2)->text = std::move(maxEnemies);
    dropdowns().at(0)->value = difficulty;
  }
};

}  // namespace app_test
