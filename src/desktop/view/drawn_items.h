// Where the last frame drew each thing, in window points: what a press at a point reaches, and
// where whoever drives the front end finds a control to press.
#pragma once
#include <vector>

#include "desktop/view/rect_layout.h"
#include "engine/scene.h"

namespace desktop {

// A widget, an option of an open list, or a panel (its window).
struct DrawnItem {
  const engine::SceneObject* object = nullptr;
  // -1 for the widget itself; for an open drop-down, the index of an option in its list.
  int option = -1;
  ScreenRect rect;
};

class DrawnItems {
 public:
  void clear() { items_.clear(); }
  void record(const engine::SceneObject& object, int option, const ScreenRect& rect);
  // ImGui's last item, and its current window. Call between ImGui::NewFrame and ImGui::Render.
  void recordLastItem(const engine::SceneObject& object, int option = -1);
  void recordWindow(const engine::SceneObject& panel);

  // The first item recorded for `object` (and `option`); null when there is none.
  const DrawnItem* find(const engine::SceneObject& object, int option = -1) const;

 private:
  std::vector<DrawnItem> items_;
};

// Where ImGui drew its last item.
ScreenRect lastItemRect();

}  // namespace desktop
