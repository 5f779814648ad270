/*
 * Keeps a list of the rectangles drawn, each under its object and option, which a linear search by
 * object address reads back.
 */
#include "desktop/view/drawn_items.h"

#include <imgui.h>

#include <algorithm>

namespace desktop {

// Only the object's address is kept, so the object must outlive the entry.
void DrawnItems::record(const engine::SceneObject& object, int option, const ScreenRect& rect) {
  items_.push_back({&object, option, rect});
}

void DrawnItems::recordLastItem(const engine::SceneObject& object, int option) {
  record(object, option, lastItemRect());
}

void DrawnItems::recordWindow(const engine::SceneObject& panel) {
  const ImVec2 at = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  record(panel, -1, {at.x, at.y, size.x, size.y});
}

const DrawnItem* DrawnItems::find(const engine::SceneObject& object, int option) const {
  const auto it = std::find_if(items_.begin(), items_.end(), [&](const DrawnItem& item) {
    return item.object == &object && item.option == option;
  });
  // Points into the vector, so a later record or clear can leave it dangling.
  return it == items_.end() ? nullptr : &*it;
}

ScreenRect lastItemRect() {
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace desktop
