// Which control of the panel on top has the keyboard, as in any desktop form: Tab and Shift+Tab
// walk the panel's controls in the order they are drawn, Enter or Space press the focused one,
// Enter in a text field presses the panel's first button, and Escape presses the last button of
// a panel that covers another (its close button). A panel that comes on top gives the focus to
// its first control, or back to the one that had it when the panel was last uncovered. The
// focus ring shows once the keyboard has moved the focus, until the pointer presses something.
//
// Controls are told apart by their scene objects, only ever compared, never followed: an action
// may destroy the object a focus refers to.
#pragma once
#include <utility>
#include <vector>

#include "desktop/input/key_presses.h"
#include "engine/scene.h"

namespace desktop {

class KeyboardFocus {
 public:
  enum class Kind { textField, dropdown, toggle, button };

  // Starts a frame. `shown` are the shown panels bottom to top; the keyboard works on the last,
  // or on none when that is null (something over every panel has it). `covering` says whether
  // the last panel lies over another one.
  void beginFrame(const std::vector<const engine::SceneObject*>& shown, bool covering,
                  const KeyPresses& keys);

  struct Control {
    bool focused = false;
    // The keyboard moved the focus here in this frame: a text field asks ImGui for the keyboard
    // and the panel scrolls it into sight.
    bool arrived = false;
    // Enter or Space pressed it in this frame.
    bool pressed = false;
  };
  // Each control of the panel on top, in drawing order, before its ImGui item.
  Control enter(const engine::SceneObject& control, Kind kind);
  // After the control's item. `activatedByPointer`: the pointer just pressed it, and the focus
  // follows. `editing` (text fields): ImGui is editing it.
  void leave(const engine::SceneObject& control, bool activatedByPointer, bool editing);
  void endFrame();

  bool ringShown() const { return ringShown_; }
  // The control with the focus in the last frame; null for none.
  const engine::SceneObject* focused() const { return focused_; }

 private:
  struct Entry {
    const engine::SceneObject* control;
    Kind kind;
  };
  const Entry* focusedEntry() const;

  // The panel the keyboard worked on in the last frame, and its controls in order.
  const engine::SceneObject* top_ = nullptr;
  std::vector<Entry> order_;
  std::vector<Entry> drawing_;
  const engine::SceneObject* focused_ = nullptr;
  bool focusFirst_ = false;
  bool arrived_ = false;
  bool focusedDrawn_ = false;
  // Frames left for ImGui to take up a text field the keyboard just focused.
  int editGrace_ = 0;
  // The control Enter or Space presses in this frame.
  const engine::SceneObject* press_ = nullptr;
  bool ringShown_ = false;
  // The focus each panel under the top one had when it was covered.
  std::vector<std::pair<const engine::SceneObject*, const engine::SceneObject*>> covered_;
};

}  // namespace desktop
