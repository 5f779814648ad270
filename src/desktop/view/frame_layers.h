// What one frame drew over the page. ImGui routes a frame's input before that frame draws a
// modal or list opening or closing, so the view keeps the last frame's layers beside those of the
// frame it draws: what differs between them decides what the next frame may take.
#pragma once
#include <string>
#include <vector>

#include "engine/scene.h"

namespace desktop {

struct FrameLayers {
  // The panels drawn, bottom to top.
  std::vector<const engine::SceneObject*> panels;
  // The ImGui modal of each panel over the first, bottom to top.
  std::vector<std::string> modals;
  // The text field ImGui edited.
  const engine::SceneObject* editing = nullptr;
  // The drop-down whose list stayed open.
  const engine::SceneObject* openList = nullptr;

  // Whether a panel over another or a list opened or closed between these layers and `other`.
  bool coversDiffer(const FrameLayers& other) const {
    return modals != other.modals || openList != other.openList;
  }
};

}  // namespace desktop
