// The scene drawn with Dear ImGui. Every shown top-level object is a panel, drawn in scene order
// so that later panels lie over earlier ones; a panel smaller than the window is a dialog, with
// a dimmed layer under it that takes the input meant for what it covers. Inside a panel, widgets
// flow top to bottom in scene order (toggles share a row while they fit), and a container with a
// vertical layout is a scrolling list of cards at the heights the layout gives them.
#pragma once
#include <vector>

#include "desktop/action.h"
#include "desktop/rect_layout.h"
#include "engine/scene.h"

struct ImGuiWindow;

namespace desktop {

// Where something was drawn in the last frame, in window points.
struct DrawnItem {
  const engine::SceneObject* object = nullptr;
  // -1 for the widget itself; for an open drop-down, the index of an option in its list.
  int option = -1;
  ScreenRect rect;
};

class SceneView {
 public:
  struct Style {
    // Points per layout unit: a 300-unit card then holds its seven lines of 16-point text.
    float pointsPerUnit = 0.55f;
  };

  // Draws the scene inside `area` and adds the actions of the buttons pressed in this frame to
  // `pressed`, without running any. Call between ImGui::NewFrame and ImGui::Render.
  void draw(engine::Scene& scene, const ScreenRect& area, Actions& pressed);

  // The first item the last draw made for `object` (and `option`); null when it drew none.
  const DrawnItem* find(const engine::SceneObject& object, int option = -1) const;
  // The top-level windows of the last draw, bottom to top, for the caller to stack.
  const std::vector<ImGuiWindow*>& windows() const { return windows_; }

  const Style& style() const { return style_; }

 private:
  void drawPanel(engine::SceneObject& panel, int index, const ScreenRect& area, Actions& pressed);
  void drawSubtree(engine::SceneObject& object, Actions& pressed);
  void drawWidgets(engine::SceneObject& object, Actions& pressed);
  void drawList(engine::SceneObject& container, Actions& pressed);
  void drawCard(engine::SceneObject& card, const ScreenRect& cell, Actions& pressed);
  void record(const engine::SceneObject& object, int option, const ScreenRect& rect);
  void recordLastItem(const engine::SceneObject& object, int option = -1);

  Style style_;
  std::vector<DrawnItem> drawn_;
  std::vector<ImGuiWindow*> windows_;
  // A panel that fills the area has been drawn under the ones still to come.
  bool bottomPanelDrawn_ = false;
  // The last item drawn was a toggle, so a toggle that follows may share its row.
  bool inToggleRow_ = false;
};

}  // namespace desktop
