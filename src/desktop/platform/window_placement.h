// Where the window opens: inside the display's usable area (the screen less its panels and
// docks), portrait like the phones the layout was made for while the area allows, and never
// running off the screen. Sizes are in the display's units (points).
#pragma once

namespace desktop {

struct DisplayArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const DisplayArea&, const DisplayArea&) = default;
};

// The window's preferred and smallest size.
inline constexpr int kPreferredWidth = 480;
inline constexpr int kPreferredHeight = 860;
inline constexpr int kMinimumWidth = 360;
inline constexpr int kMinimumHeight = 480;

// What the window manager's frame takes around the window, which the usable area also has to
// hold. Until the window is shown its size is not known, so a title bar and thin borders are
// assumed.
struct WindowFrame {
  int top = 40;
  int left = 4;
  int bottom = 4;
  int right = 4;
};

struct WindowPlacement {
  DisplayArea window;  // the window's inside, without its frame
  int minimumWidth = 0;
  int minimumHeight = 0;
};

// The preferred size where it fits; else as tall as the area allows and no wider than tall,
// down to the minimum size, or down to what the area holds when it is smaller still. Centred in
// the area.
WindowPlacement placeWindow(const DisplayArea& usable, const WindowFrame& frame = {});

}  // namespace desktop
