// The window's events as input for the app: pointer, wheel, the keys the front end knows, typed
// text. Keys are taken by their place on the keyboard, as ImGui's own SDL back end does, so
// shortcuts sit where the user expects them whatever the layout.
#pragma once

#include "desktop/input/input_queue.h"

union SDL_Event;

namespace desktop {

// Whether `event` says that what the window shows was lost or is stale (the window was uncovered,
// shown or resized, or the renderer lost its targets): the next frame must be presented whatever
// it shows.
bool windowNeedsRepaint(const SDL_Event& event);

class SdlInput {
 public:
  // Queues what `event` brings. Returns whether the event may change what the window shows
  // (input, and window events such as a resize or an uncovered window).
  bool take(const SDL_Event& event, InputQueue& input);

 private:
  // The modifiers as last passed on, so each change is queued once.
  bool shift_ = false;
  bool ctrl_ = false;
  bool alt_ = false;
  bool super_ = false;
};

}  // namespace desktop
