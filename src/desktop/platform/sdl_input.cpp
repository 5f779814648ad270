#include "desktop/platform/sdl_input.h"

#include <SDL.h>

#include <optional>

namespace desktop {
namespace {

std::optional<Key> keyOf(SDL_Scancode code) {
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
      // ImGui repeats a held key itself.
      if (event.key.repeat != 0) return false;
      const Uint16 mod = event.key.keysym.mod;
      passOn(input, Key::shift, (mod & KMOD_SHIFT) != 0, shift_);
      passOn(input, Key::ctrl, (mod & KMOD_CTRL) != 0, ctrl_);
      passOn(input, Key::alt, (mod & KMOD_ALT) != 0, alt_);
      passOn(input, Key::super, (mod & KMOD_GUI) != 0, super_);
      if (const auto key = keyOf(event.key.keysym.scancode)) input.setKey(*key, event.type == SDL_KEYDOWN);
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
          shift_ = ctrl_ = alt_ = super_ = false;
          break;
        default:
          break;
      }
      return true;
    default:
      return false;
  }
}

}  // namespace desktop
