/*
 * Condenses ImGui's key tests into one frame's requests, with Tab split by Shift and the row keys
 * summed into a signed count.
 */
#include "desktop/input/key_presses.h"

#include <imgui.h>

#include "desktop/input/key.h"

namespace desktop {
namespace {

bool pressed(Key key) { return ImGui::IsKeyPressed(keySlot(key), true); }

// Rows a page key moves in an open list.
constexpr int kPageRows = 8;

}  // namespace

KeyPresses KeyPresses::read() {
  KeyPresses keys;
  const bool shift = ImGui::GetIO().KeyShift;
  const bool tab = pressed(Key::tab);
  keys.next = tab && !shift;
  keys.previous = tab && shift;
  keys.enter = pressed(Key::enter) || pressed(Key::keypadEnter);
  keys.space = pressed(Key::space);
  keys.escape = pressed(Key::escape);
  // Opposite keys cancel out: Down with Page Up gives 1 - 8 = -7 rows.
  keys.rows = (pressed(Key::down) ? 1 : 0) - (pressed(Key::up) ? 1 : 0) +
              kPageRows * ((pressed(Key::pageDown) ? 1 : 0) - (pressed(Key::pageUp) ? 1 : 0));
  keys.home = pressed(Key::home);
  keys.end = pressed(Key::end);
  return keys;
}

}  // namespace desktop
