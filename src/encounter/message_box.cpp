/*
 * Fills and toggles the message panel, looking its label up afresh on each call.
 */
#include "encounter/message_box.h"

#include <string>

#include "encounter/scene_contract.h"
#include "engine/scene_lookup.h"

namespace encounter {

void showMessage(engine::SceneObject* messageBox, std::string_view cad) {
  engine::SceneObject& box = engine::required(messageBox, kMessageBox);
  // Written before activation, so a failed label lookup never brings up an old message.
  engine::Widgets<engine::TextLabel>(box, kMessageBox, {"a message", 1})[0].text = std::string(cad);
  box.setActive(true);
}

void hideMessage(engine::SceneObject* messageBox) {
  engine::required(messageBox, kMessageBox).setActive(false);
}

}  // namespace encounter
