/*
 * Translates SDL events into calls on the input queue, and tells the caller whether the window may
 * have changed. Keys go from scancode to Key through two tables, the keypad's being asked first
 * while Num Lock is off. The modifiers are not taken from their own keys but from the state SDL
 * attaches to each key event, and compared with what was last passed on. The press times kept per
 * key tell a fast second tap from the system's key repeat.
 */
#include "desktop/platform/sdl_input.h"

#include <SDL.h>

#include <optional>

namespace desktop {
namespace {

// The keypad's keys with Num Lock off; with it on they type digits, which come as text.
std::optional<Key> keypadKeyOf(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_KP_8:
      return Key::up;
    case SDL_SCANCODE_KP_2:
      return Key::down;
    case SDL_SCANCODE_KP_4:
      return Key::left;
    case SDL_SCANCODE_KP_6:
      return Key::right;
    case SDL_SCANCODE_KP_7:
      return Key::home;
    case SDL_SCANCODE_KP_1:
      return Key::end;
    case SDL_SCANCODE_KP_9:
      return Key::pageUp;
    case SDL_SCANCODE_KP_3:
      return Key::pageDown;
    case SDL_SCANCODE_KP_0:
      return Key::insert;
    case SDL_SCANCODE_KP_PERIOD:
      return Key::del;
    default:
      return std::nullopt;
  }
}

std::optional<Key> keyOf(SDL_Scancode code, bool numLock) {
  // With Num Lock on, the keypad's digits and period match nothing below and give no key; keypad
  // Enter is found in either state.
  if (!numLock) {
    if (const auto key = keypadKeyOf(code)) return key;
  }
  switch (code) {
    case SDL_SCANCODE_TAB:
      return Key::tab;
    case SDL_SCANCODE_LEFT:
      return Key::left;
    case SDL_SCANCODE_RIGHT:
      return Key::right;
    case SDL_SCANCODE_UP:
      return Key::up;
    case SDL_SCANCODE_DOWN:
      return Key::down;
    case SDL_SCANCODE_PAGEUP:
      return Key::pageUp;
    case SDL_SCANCODE_PAGEDOWN:
      return Key::pageDown;
    case SDL_SCANCODE_HOME:
      return Key::home;
    case SDL_SCANCODE_END:
      return Key::end;
    case SDL_SCANCODE_INSERT:
      return Key::insert;
    case SDL_SCANCODE_DELETE:
      return Key::del;
    case SDL_SCANCODE_BACKSPACE:
      return Key::backspace;
    case SDL_SCANCODE_SPACE:
      return Key::space;
    case SDL_SCANCODE_RETURN:
      return Key::enter;
    case SDL_SCANCODE_KP_ENTER:
      return Key::keypadEnter;
    case SDL_SCANCODE_ESCAPE:
      return Key::escape;
    case SDL_SCANCODE_A:
      return Key::a;
    case SDL_SCANCODE_C:
      return Key::c;
    case SDL_SCANCODE_V:
      return Key::v;
    case SDL_SCANCODE_X:
      return Key::x;
    case SDL_SCANCODE_Y:
      return Key::y;
    case SDL_SCANCODE_Z:
      return Key::z;
    default:
      return std::nullopt;
  }
}

// `last` must mirror what the queue was told; if the two drift apart, a real change looks like no
// change and is dropped.
void passOn(InputQueue& input, Key key, bool down, bool& last) {
  if (down == last) return;
  last = down;
  input.setKey(key, down);
}

}  // namespace

bool windowNeedsRepaint(const SDL_Event& event) {
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return true;
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return true;
    default:
      return false;
  }
}

bool SdlInput::take(const SDL_Event& event, InputQueue& input) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      input.movePointer(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Buttons other than these three are passed on as -1.
      const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                         : event.button.button == SDL_BUTTON_RIGHT  ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : -1;
      // The press lands where it happened, even when no motion came before it.
      input.movePointer(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      input.setButton(button, event.type == SDL_MOUSEBUTTONDOWN);
      return true;
    }
    case SDL_MOUSEWHEEL:
      input.wheel(event.wheel.preciseY);
      return true;
    case SDL_TEXTINPUT:
      input.text(event.text.text);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // SDL gives the modifier and lock state with the event itself, so a Shift already held when
      // the window got the keyboard shows up with the next key.
      const Uint16 mod = event.key.keysym.mod;
      const auto key = keyOf(event.key.keysym.scancode, (mod & KMOD_NUM) != 0);
      const bool down = event.type == SDL_KEYDOWN;
      if (down && event.key.repeat != 0) {
        // The system's key repeat, which ImGui does itself; or, this soon, a tap of its own.
        if (!key) return false;
        // Measured from the key's last press or tap. Down at 1000 ms, a repeat at 1030 is 30 ms
        // later and counts as a tap; one at 1500 is ignored. The unsigned subtraction stays right
        // when SDL's millisecond counter wraps.
        std::uint32_t& pressedAt = pressedAt_[static_cast<std::size_t>(keySlot(*key))];
        if (event.key.timestamp - pressedAt >= kTapWithinMs) return false;
        // The tap becomes the new starting point, so in a quick run of taps each is measured
        // against the one before.
        pressedAt = event.key.timestamp;
        // The release SDL dropped is put back first; without it the queue would get a second press
        // of a key that is already down.
        input.setKey(*key, false);
        input.setKey(*key, true);
        return true;
      }
      // Modifiers are queued ahead of the key, so for Ctrl+C the Ctrl is down before the C
      // arrives.
      passOn(input, Key::shift, (mod & KMOD_SHIFT) != 0, shift_);
      passOn(input, Key::ctrl, (mod & KMOD_CTRL) != 0, ctrl_);
      passOn(input, Key::alt, (mod & KMOD_ALT) != 0, alt_);
      passOn(input, Key::super, (mod & KMOD_GUI) != 0, super_);
      if (key) {
        // Only a press is timed; a release leaves the time as it was.
        if (down) pressedAt_[static_cast<std::size_t>(keySlot(*key))] = event.key.timestamp;
        input.setKey(*key, down);
      }
      return true;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_LEAVE:
          input.pointerLeft();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // Keys let go while another window has the keyboard never come back up here.
          input.releaseAll();
          // Cleared together with the queue's keys. Were shift_ left true, the next Shift press
          // would look like no change and never be queued.
          shift_ = ctrl_ = alt_ = super_ = false;
          break;
        default:
          break;
      }
      // Window events count as a possible change whatever their kind, including those without a
      // case here.
      return true;
    default:
      return false;
  }
}

}  // namespace desktop
