// The app in a desktop window: SDL2 for the window, input and services, Dear ImGui for drawing.
#pragma once

namespace desktop {

// Opens the window, runs the app until it quits or the window closes, and returns the process's
// exit status. Without a display it says so on standard error and returns 1.
int runDesktopApp();

}  // namespace desktop
