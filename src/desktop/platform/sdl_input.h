// The window's events as input for the app: pointer, wheel, the keys the front end knows, typed
// text. Keys are taken by their place on the keyboard, as ImGui's own SDL back end does, so
// shortcuts sit where the user expects them whatever the layout; the keypad's keys, with Num Lock
// off, are the arrows, Home, End, the page keys, Insert and Delete they are marked with.
#pragma once
#include <array>
#include <cstdint>

#include "desktop/input/input_queue.h"
#include "desktop/input/key.h"

union SDL_Event;

namespace desktop {

// Whether `event` says that what the window shows was lost or is stale (the window was uncovered,
// shown or resized, or the renderer lost its targets): the next frame must be presented whatever
// it shows.
bool windowNeedsRepaint(const SDL_Event& event);

class SdlInput {
 public:
  // A press SDL reports as a repeat sooner than this after the key went down is a tap of its own.
  // SDL's X11 back end takes a release followed within 2 ms by a press of the same key (as
  // scripts and key macros send them) for the system's key repeat, and drops the release; the
  // system's own repeat starts hundreds of milliseconds after a press, and ImGui repeats a held
  // key itself.
  static constexpr std::uint32_t kTapWithinMs = 50;

  // Queues what `event` brings. Returns whether the event may change what the window shows
  // (input, and window events such as a resize or an uncovered window).
  bool take(const SDL_Event& event, InputQueue& input);

 private:
  // The modifiers as last passed on, so each change is queued once.
  bool shift_ = false;
  bool ctrl_ = false;
  bool alt_ = false;
  bool super_ = false;
  // When each key last went down, in SDL's milliseconds.
  std::array<std::uint32_t, kKeyCount> pressedAt_{};
};

}  // namespace desktop
