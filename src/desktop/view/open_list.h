// The list of a drop-down, open over the form: its options in a pop-up under the box, the
// option the keyboard points at, and the keys that move that, pick it or close the list. Which
// drop-down's list is open is the frame's to hold (FrameLayers::openList); this is how it is
// drawn and worked.
#pragma once

#include "desktop/input/key_presses.h"
#include "desktop/view/drawn_items.h"
#include "desktop/view/rect_layout.h"
#include "engine/scene.h"

namespace desktop {

class OpenList {
 public:
  // Starts a frame. While a list is `open` it takes the keys: the arrows, the page keys, Home and
  // End move the highlight, Enter or Space pick it, and they, Escape and Tab close the list, as
  // does a press held back because it lands outside (`pressHeld`). Returns what is left of the
  // keys for the form: while a list is open, only Tab and Shift+Tab.
  KeyPresses beginFrame(bool open, const KeyPresses& keys, bool pressHeld);
  // The box of `dropdown`, whose list was not open, was pressed: its list opens, with `choice`
  // highlighted. Call in the box's ImGui id scope.
  void open(const engine::SceneObject& dropdown, int choice);
  // Draws the list of `object` where it is open (`wasOpen`) or has just opened, beside its `box`
  // and inside `area`, and records each option's rectangle. Returns whether it stays open.
  bool draw(const engine::SceneObject& object, engine::Dropdown& dropdown, bool wasOpen,
            const ScreenRect& box, const ScreenRect& area, DrawnItems& drawn);
  void endFrame();

  // Where the list was last drawn open.
  const ScreenRect& rect() const { return rect_; }
  // Whether (x, y) lies outside the list as last drawn and outside its box.
  bool outside(float x, float y) const;

 private:
  const engine::SceneObject* requested_ = nullptr;
  ScreenRect rect_;
  ScreenRect box_;
  int highlight_ = 0;
  bool highlightMoved_ = false;
  bool close_ = false;
  bool commit_ = false;
};

}  // namespace desktop
