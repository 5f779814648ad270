// What ImGui asks of the desktop beyond drawing and input: the system clipboard, and the mouse
// cursor it wants (an I-beam over text fields).
#pragma once
#include <array>

struct SDL_Cursor;

namespace desktop {

class SdlPlatform {
 public:
  // Needs a current ImGui context that outlives this object, and SDL's video started.
  SdlPlatform();
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // After each frame: shows the cursor the frame asked for.
  void updateCursor();

 private:
  static constexpr int kCursorCount = 9;  // ImGuiMouseCursor_COUNT in ImGui 1.86
  std::array<SDL_Cursor*, kCursorCount> cursors_{};
  int shown_ = -2;
  char* clipboard_ = nullptr;
};

}  // namespace desktop
