// A user's sitting with the app, from a script of typed texts, picked options, ticked books and
// pressed buttons (request_script.h): the real scene and the real GameManager around faked
// engine services, started as the engine starts them. Only what a user can reach is done: the
// panel on top takes the presses, and the form's widgets change only while the form is on top.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_manager.h"
#include "app/scene_layout.h"
#include "engine/scene.h"
#include "request_script.h"
#include "support/app_world.h"
#include "support/game_manager_access.h"

namespace {

using request_script::Action;
using request_script::Step;

struct Sitting : fakes::AppWorld {
  std::mt19937 draws;

  Sitting() {
    random.fallback = [this](int min, int maxExclusive) {
      return min >= maxExclusive ? min : std::uniform_int_distribution<int>(min, maxExclusive - 1)(draws);
    };
    app::buildScene(scene, gm);
    GameManagerTestAccess::start(gm);
  }

  // Panels stack in scene order and each covers what lies under it, so the last one shown is
  // the one a user reaches.
  engine::SceneObject* panelOnTop() {
    engine::SceneObject* top = nullptr;
    for (const auto& panel : scene.root().children()) {
      if (panel->activeSelf()) top = panel.get();
    }
    return top;
  }

  void run(const Step& step) {
    engine::SceneObject* const top = panelOnTop();
    const bool onForm = top != nullptr && top == gm.canvasEncounter;
    switch (step.action) {
      case Action::seed:
        draws.seed(step.number);
        break;
      case Action::type:
        if (onForm) engine::findAll<engine::TextInput>(*top).at(step.widget)->text = step.text;
        break;
      case Action::select:
        if (onForm) {
          engine::Dropdown& dropdown = *engine::findAll<engine::Dropdown>(*top).at(step.widget);
          if (!dropdown.options.empty())
            dropdown.value = static_cast<int>(step.number % dropdown.options.size());
        }
        break;
      case Action::books:
        if (onForm) {
          const auto toggles = engine::findAll<engine::Toggle>(*top);
          for (std::size_t i = 0; i < toggles.size() && i < step.text.size(); ++i) {
            toggles[i]->isOn = step.text[i] == '1';
          }
        }
        break;
      case Action::press:
        if (top != nullptr) press(*top, step.text);
        break;
    }
  }

  // The shown button of `panel` with that caption; a caption the panel does not show presses
  // nothing, as a user could not press it.
  static void press(engine::SceneObject& panel, std::string_view caption) {
    engine::Button* pressed = nullptr;
    engine::walkInSceneOrder(panel, [&](engine::SceneObject& object) {
      engine::Button* button = object.get<engine::Button>();
      if (button != nullptr && button->caption == caption && object.activeInHierarchy()) pressed = button;
      return pressed != nullptr;
    });
    if (pressed != nullptr) pressed->onClick();
  }
};

[[noreturn]] void fail(const std::vector<Step>& steps, std::size_t failed, const std::string& what) {
  std::fprintf(stderr, "%s\nafter these steps:\n", what.c_str());
  for (std::size_t i = 0; i <= failed && i < steps.size(); ++i) {
    std::fprintf(stderr, "  %s\n", request_script::lineOf(steps[i]).c_str());
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<Step> steps = request_script::readScript({reinterpret_cast<const char*>(data), size});
  Sitting sitting;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    try {
      sitting.run(steps[i]);
    } catch (const std::exception& e) {
      fail(steps, i, std::string("a step let an error out: ") + e.what());
    }
  }
  return 0;
}
