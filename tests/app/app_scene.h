// The app's own scene (app::buildScene) around a GameManager with fakes, and the ways a user
// reaches it: the widgets of a panel by kind and position, and its buttons by caption.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_manager.h"
#include "app/scene_layout.h"
#include "engine/scene.h"
#include "support/app_world.h"
#include "support/game_manager_access.h"

namespace app_test {

using Access = GameManagerTestAccess;

// Widgets of kind W in `panel`, in the order the app counts them.
template <class W>
std::vector<W*> widgets(engine::SceneObject* panel) {
  if (panel == nullptr) throw std::logic_error("the panel is not set");
  return engine::findAll<W>(*panel);
}

// Presses the button of `panel` that shows `caption`, as a user would.
inline void press(engine::SceneObject* panel, std::string_view caption) {
  for (engine::Button* button : widgets<engine::Button>(panel)) {
    if (button->caption == caption) {
      ASSERT_TRUE(button->onClick) << "the button \"" << caption << "\" does nothing";
      button->onClick();
      return;
    }
  }
  FAIL() << "no button \"" << caption << "\" in " << panel->name();
}

// The app's scene with everything around it faked; nothing has run yet. Random draws come from
// a seeded generator unless a test scripts them.
struct AppScene : fakes::AppWorld {
  std::mt19937 draws{20240611u};

  // `sdk` stands in for the fake SDK when a test watches the SDK's calls itself.
  explicit AppScene(adsdk::AdsSdk* sdk = nullptr) : AppWorld(sdk) {
    random.fallback = [this](int min, int maxExclusive) {
      return min >= maxExclusive ? min : std::uniform_int_distribution<int>(min, maxExclusive - 1)(draws);
    };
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
