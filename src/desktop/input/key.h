// The keys the front end passes on: what a form needs to be walked, pressed and edited. Each
// value is its own slot of ImGui's key state array, so ImGui reads them as they are.
#pragma once

namespace desktop {

enum class Key {
  tab,
  left,
  right,
  up,
  down,
  pageUp,
  pageDown,
  home,
  end,
  insert,
  del,
  backspace,
  space,
  enter,
  keypadEnter,
  escape,
  // Letters only matter as shortcuts (Ctrl+A, C, V, X, Y, Z); what they type comes as text.
  a,
  c,
  v,
  x,
  y,
  z,
  shift,
  ctrl,
  alt,
  super,
};

inline constexpr int kKeyCount = static_cast<int>(Key::super) + 1;

// The slot of `key` in ImGui's key state.
constexpr int keySlot(Key key) { return static_cast<int>(key); }

}  // namespace desktop
