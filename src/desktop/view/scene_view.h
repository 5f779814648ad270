// The scene drawn with Dear ImGui. Every shown top-level object is a panel, drawn in scene order:
// the first as the window's page, each later one as a modal over the ones before it (a panel
// smaller than the window is a dialog, as tall as its content), so the panel on top is drawn last
// and only it takes input. Inside a panel, widgets flow top to bottom in scene order (toggles
// share a row while they fit), and a container with a vertical layout is a scrolling list of
// cards at the heights the layout gives them. Whatever does not fit scrolls. The keyboard walks
// the panel on top as in any desktop form (KeyboardFocus).
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/input/key_presses.h"
#include "desktop/input/keyboard_focus.h"
#include "desktop/view/action.h"
#include "desktop/view/rect_layout.h"
#include "engine/scene.h"

namespace desktop {

// Where something was drawn in the last frame, in window points: a widget, an option of an open
// list, or a panel (its window).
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

  struct Frame {
    // The scene's part of the window.
    ScreenRect area;
    KeyPresses keys;
    // False while something over every panel (a full-screen advert) has the keyboard.
    bool keysToScene = true;
    // A press was kept back this frame because it lands outside the open list: the list closes
    // now, and the press reaches what lies under it next frame.
    bool pressHeld = false;
  };
  // Draws the scene and adds the actions of what was pressed to `pressed`, without running any.
  // `drawOver` draws what covers every panel; it is called where a modal opened by it stacks over
  // the panel on top. Call between ImGui::NewFrame and ImGui::Render.
  void draw(engine::Scene& scene, const Frame& frame, Actions& pressed,
            const std::function<void()>& drawOver);

  // The first item the last draw made for `object` (and `option`); null when it drew none.
  const DrawnItem* find(const engine::SceneObject& object, int option = -1) const;
  // Whether a press at (x, y) lands outside the open drop-down's list and its box: the list must
  // close before the press can reach what lies under it.
  bool pressClosesList(float x, float y) const;
  // Whether the input of the next frame must wait a frame: a text field the keyboard moved to
  // takes the keyboard only then, and would lose what is typed before.
  bool holdsInputNextFrame() const { return holdInput_; }
  // Whether the scene shows other panels than the last frame drew. ImGui learns of a modal that
  // opens or closes only as the frame draws it, after it has routed that frame's input, so such a
  // frame must take none: a press could otherwise reach a form a message box now covers.
  bool panelsChangedSince(const engine::Scene& scene) const;
  // Where the open drop-down's list was drawn; none while no list is open.
  std::optional<ScreenRect> openListRect() const {
    return openList_ != nullptr ? std::optional<ScreenRect>(listRect_) : std::nullopt;
  }
  // Whether the last frame opened or closed a panel over another or a list.
  bool layersChanged() const { return layersChanged_; }
  // The control of the panel on top that has the keyboard; null for none.
  const engine::SceneObject* focusedControl() const { return focus_.focused(); }
  // Whether a text field had the keyboard in the last frame.
  bool editingText() const { return editing_ != nullptr; }

  const Style& style() const { return style_; }

 private:
  void drawPage(engine::SceneObject& panel, int index, const ScreenRect& area, bool onTop);
  void drawCovering(const std::vector<engine::SceneObject*>& shown, const std::vector<int>& indices,
                    std::size_t next, const std::function<void()>& drawOver);
  void closeDroppedModal(std::size_t level);
  void drawPanelContents(engine::SceneObject& panel, bool onTop);
  void drawChildren(engine::SceneObject& object);
  void drawSubtree(engine::SceneObject& object, int position);
  void drawWidgets(engine::SceneObject& object);
  void drawTextField(engine::SceneObject& object, engine::TextInput& input);
  void drawDropdown(engine::SceneObject& object, engine::Dropdown& dropdown);
  void drawList(engine::SceneObject& object, engine::Dropdown& dropdown, const ScreenRect& box);
  void drawToggle(engine::SceneObject& object, engine::Toggle& toggle);
  void drawButton(engine::SceneObject& object, engine::Button& button);
  void drawCards(engine::SceneObject& container);
  void drawCard(engine::SceneObject& card, int position, const ScreenRect& cell);
  void handleListKeys(const KeyPresses& keys);
  KeyboardFocus::Control focusControl(const engine::SceneObject& object, KeyboardFocus::Kind kind);
  void afterControl(const engine::SceneObject& object, const KeyboardFocus::Control& control, bool editing);
  void record(const engine::SceneObject& object, int option, const ScreenRect& rect);
  void recordLastItem(const engine::SceneObject& object, int option = -1);
  void recordWindow(const engine::SceneObject& panel);

  Style style_;
  std::vector<DrawnItem> drawn_;
  Actions* pressed_ = nullptr;
  Frame frame_;
  KeyboardFocus focus_;
  // The controls being drawn belong to the panel on top.
  bool drawingTop_ = false;
  // The last item drawn was a toggle, so a toggle that follows may share its row.
  bool inToggleRow_ = false;
  // The panels the last frame drew, bottom to top.
  std::vector<const engine::SceneObject*> shown_;
  // The modal of each popup level in the last frame, bottom to top.
  std::vector<std::string> modals_;
  std::vector<std::string> modalsNow_;
  // The text field ImGui edited in the last frame.
  const engine::SceneObject* editing_ = nullptr;
  const engine::SceneObject* editingNow_ = nullptr;
  bool holdInput_ = false;
  bool layersChanged_ = false;
  // The panel on top of the others is a dialog, smaller than the scene.
  bool topIsDialog_ = false;

  // The drop-down whose list is open, where its list and box were drawn, and the option the
  // keyboard points at.
  const engine::SceneObject* openList_ = nullptr;
  const engine::SceneObject* openListNow_ = nullptr;
  const engine::SceneObject* openRequest_ = nullptr;
  ScreenRect listRect_;
  ScreenRect listBox_;
  int highlight_ = 0;
  bool highlightMoved_ = false;
  bool closeList_ = false;
  bool commitHighlight_ = false;
};

}  // namespace desktop
