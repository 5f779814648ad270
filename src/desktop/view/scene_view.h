// The scene drawn with Dear ImGui. Every shown top-level object is a panel, drawn in scene order:
// the first as the window's page, each later one as a modal over the ones before it (a panel
// smaller than the window is a dialog, as tall as its content), so the panel on top is drawn last
// and only it takes input. Inside a panel, widgets flow top to bottom in scene order (toggles
// share a row while they fit), and a container with a vertical layout is a scrolling list of
// cards at the heights the layout gives them. Whatever does not fit scrolls. The keyboard walks
// the panel on top as in any desktop form (KeyboardFocus); a drop-down's list opens over the
// form (OpenList).
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "desktop/input/key_presses.h"
#include "desktop/input/keyboard_focus.h"
#include "desktop/view/action.h"
#include "desktop/view/drawn_items.h"
#include "desktop/view/frame_layers.h"
#include "desktop/view/open_list.h"
#include "desktop/view/rect_layout.h"
#include "desktop/view/row_plan.h"
#include "engine/scene.h"

namespace desktop {

class SceneView {
 public:
  struct Style {
    // Points per layout unit: a 300-unit card then holds its five labels in three rows of 16-point
    // text, the name above two columns.
    float pointsPerUnit = 0.4f;
    // The widest a screen's content grows, centred in a wider window, as a form on a wide screen
    // is: beyond that, buttons become bars and text lines too long to read.
    float widestContent = 560.0f;
    // Between two items that share a row.
    float rowGap = 12.0f;
    // The narrowest a field or list beside its caption may be; below, captions stand above.
    float narrowestControl = 200.0f;
    // Between a caption and the control under it.
    float captionGap = 2.0f;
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
  const DrawnItem* find(const engine::SceneObject& object, int option = -1) const {
    return drawn_.find(object, option);
  }
  // Whether a press at (x, y) lands outside the open drop-down's list and its box: the list must
  // close before the press can reach what lies under it.
  bool pressClosesList(float x, float y) const { return last_.openList != nullptr && list_.outside(x, y); }
  // Whether the input of the next frame must wait a frame: a text field the keyboard moved to
  // takes the keyboard only then, and would lose what is typed before.
  bool holdsInputNextFrame() const { return holdInput_; }
  // Whether the scene shows other panels than the last frame drew. ImGui learns of a modal that
  // opens or closes only as the frame draws it, after it has routed that frame's input, so such a
  // frame must take none: a press could otherwise reach a form a message box now covers.
  bool panelsChangedSince(const engine::Scene& scene) const;
  // Where the open drop-down's list was drawn; none while no list is open.
  std::optional<ScreenRect> openListRect() const {
    return last_.openList != nullptr ? std::optional<ScreenRect>(list_.rect()) : std::nullopt;
  }
  // Whether the last frame opened or closed a panel over another or a list.
  bool layersChanged() const { return layersChanged_; }
  // The control of the panel on top that has the keyboard; null for none.
  const engine::SceneObject* focusedControl() const { return focus_.focused(); }
  // Whether a text field had the keyboard in the last frame.
  bool editingText() const { return last_.editing != nullptr; }
  // Whether the last frame asked for something that only the next frame carries out: a scroll,
  // or the keyboard for a text field.
  bool askedForNextFrame() const { return askedForNextFrame_; }

  const Style& style() const { return style_; }

 private:
  void drawPage(engine::SceneObject& panel, int index, const ScreenRect& area, bool onTop);
  void drawCovering(const std::vector<engine::SceneObject*>& shown, const std::vector<int>& indices,
                    std::size_t next, const std::function<void()>& drawOver);
  void closeDroppedModal(std::size_t level);
  void drawPanelContents(engine::SceneObject& panel, bool onTop);
  void drawChildren(engine::SceneObject& object);
  void drawCaptioned(engine::SceneObject& caption, std::size_t captionAt, engine::SceneObject& control,
                     std::size_t controlAt, float column);
  void drawCardLines(engine::SceneObject& card);
  // Side padding that keeps the content of a window `width` wide to the widest it may be.
  float sidePadding(float width) const;
  // Scrolls the current window so that `rect` comes into sight, to its top when all above fits.
  void scrollIntoSight(const ScreenRect& rect);
  void drawSubtree(engine::SceneObject& object, int position);
  void drawWidgets(engine::SceneObject& object);
  void drawTextField(engine::SceneObject& object, engine::TextInput& input);
  void drawDropdown(engine::SceneObject& object, engine::Dropdown& dropdown);
  void drawToggle(engine::SceneObject& object, engine::Toggle& toggle);
  void drawButton(engine::SceneObject& object, engine::Button& button);
  void drawCards(engine::SceneObject& container);
  void drawCard(engine::SceneObject& card, int position, const ScreenRect& cell);
  KeyboardFocus::Control focusControl(const engine::SceneObject& object, KeyboardFocus::Kind kind);
  void afterControl(const engine::SceneObject& object, const KeyboardFocus::Control& control, bool editing);

  Style style_;
  DrawnItems drawn_;
  Actions* pressed_ = nullptr;
  Frame frame_;
  KeyboardFocus focus_;
  OpenList list_;
  // What the last frame drew over the page, and what this one draws.
  FrameLayers last_;
  FrameLayers now_;
  // The controls being drawn belong to the panel on top.
  bool drawingTop_ = false;
  // The last item drawn was a toggle, so a toggle that follows may share its row.
  bool inToggleRow_ = false;
  // Buttons drawn side by side are each this wide; 0 for the whole row.
  float rowItemWidth_ = 0.0f;
  // Where labels wrap, in the window's coordinates; 0 for its right edge.
  float wrapAt_ = 0.0f;
  // The label drawn last in the window, since the last control: the caption of the next control.
  std::optional<ScreenRect> lastLabel_;
  // The text field the keyboard moved to in the last frame, which asks ImGui for the keyboard in
  // this one (and the one this frame moved it to).
  const engine::SceneObject* focusNow_ = nullptr;
  const engine::SceneObject* focusNext_ = nullptr;
  bool askedForNextFrame_ = false;
  bool holdInput_ = false;
  bool layersChanged_ = false;
  // The panel on top of the others is a dialog, smaller than the scene.
  bool topIsDialog_ = false;
};

}  // namespace desktop
