#include "exerciser/game_manager_driver.h"

#include <exception>

namespace exerciser {

std::optional<std::string> GameManagerDriver::press(engine::SceneObject& button) {
  try {
    button.get<engine::Button>()->onClick();
  } catch (const std::exception& e) {
    return std::string(e.what());
  } catch (...) {
    return std::string("an exception of no standard kind");
  }
  return std::nullopt;
}

void GameManagerDriver::type(engine::SceneObject& field, const std::string& text, bool append) {
  std::string& now = field.get<engine::TextInput>()->text;
  now = append ? now + text : text;
}

void GameManagerDriver::choose(engine::SceneObject& dropdown, int option) {
  dropdown.get<engine::Dropdown>()->value = option;
}

void GameManagerDriver::flip(engine::SceneObject& toggle) {
  engine::Toggle& widget = *toggle.get<engine::Toggle>();
  widget.isOn = !widget.isOn;
}

}  // namespace exerciser
