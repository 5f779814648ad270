// What the keys of one frame ask of the form on top, read from ImGui's key state.
#pragma once

namespace desktop {

struct KeyPresses {
  bool next = false;      // Tab
  bool previous = false;  // Shift+Tab
  bool enter = false;     // Enter, or the keypad's
  bool space = false;
  bool escape = false;
  int rows = 0;  // rows to move in an open list: the arrows one, the page keys a page; down is positive
  bool home = false;
  bool end = false;

  // The keys that went down in this frame, with their repeats while held. Call after
  // ImGui::NewFrame.
  static KeyPresses read();
};

}  // namespace desktop
