// The app takes the scene's panels and widgets to be there; when one is not, the step that needs
// it fails with an error rather than touching a null object.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene.h"

namespace engine {

inline SceneObject& present(SceneObject* object, std::string_view what) {
  if (object == nullptr) throw std::logic_error(std::string(what) + " is not set in the scene");
  return *object;
}

template <class W>
W& widgetOf(SceneObject& object, std::string_view what) {
  W* widget = object.get<W>();
  if (widget == nullptr) throw std::logic_error(std::string(what) + " lacks the widget it needs");
  return *widget;
}

}  // namespace engine
