// The app in a desktop window: SDL2 for the window, input and services, Dear ImGui for drawing.
#pragma once

namespace desktop {

// Portrait, like the phones the layout was made for.
inline constexpr int kWindowWidth = 480;
inline constexpr int kWindowHeight = 860;

// Opens the window, runs the app until it quits or the window closes, and returns the process's
// exit status. Without a display it says so on standard error and returns 1.
int runDesktopApp();

}  // namespace desktop
