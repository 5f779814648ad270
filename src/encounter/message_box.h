// The message box: the first text label of its panel carries the message.
#pragma once
#include <string_view>

#include "engine/scene.h"

namespace encounter {

// Puts `cad` into the box's first text label, then shows the box; no other panel changes.
// std::logic_error when the box is unset, std::out_of_range (before it is shown) when it has no
// text label.
void showMessage(engine::SceneObject* messageBox, std::string_view cad);

// Hides the box.
void hideMessage(engine::SceneObject* messageBox);

}  // namespace encounter
