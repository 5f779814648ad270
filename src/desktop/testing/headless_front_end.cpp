/*
 * Feeds input to the front end and moves a manual clock by hand, so frames are made with no window
 * and no real waiting. The input methods queue their change and mark the front end as changed; the
 * effect comes with later frames. A caller either asks for one frame at a chosen step or lets the
 * loop hop from wake time to wake time, drawing just when a frame is due.
 */
#include "desktop/testing/headless_front_end.h"

#include <algorithm>

namespace desktop {

// Member order matters: the host is given the clock and the front end the canvas's renderer, so
// both must be built first.
HeadlessFrontEnd::HeadlessFrontEnd(engine::Application& application, engine::Random& random,
                                   const Options& options)
    : rasterise_(options.rasterise),
      host_({application, random, realTime_}, {.adverts = options.ads, .sdk = options.sdk}),
      canvas_(options.resizedTo.value_or(placeWindow(options.display).window).width,
              options.resizedTo.value_or(placeWindow(options.display).window).height),
      frontEnd_(host_, canvas_.renderer(), options.ui) {}

Display HeadlessFrontEnd::display() const {
  return {static_cast<float>(canvas_.width()), static_cast<float>(canvas_.height()), 1.0f};
}

void HeadlessFrontEnd::movePointer(float x, float y) {
  frontEnd_.input().movePointer(x, y);
  changed();
}

void HeadlessFrontEnd::pressPointer(int button) {
  frontEnd_.input().setButton(button, true);
  changed();
}

void HeadlessFrontEnd::releasePointer(int button) {
  frontEnd_.input().setButton(button, false);
  changed();
}

void HeadlessFrontEnd::scroll(float turns) {
  frontEnd_.input().wheel(turns);
  changed();
}

void HeadlessFrontEnd::pressKey(Key key) {
  frontEnd_.input().setKey(key, true);
  changed();
}

void HeadlessFrontEnd::releaseKey(Key key) {
  frontEnd_.input().setKey(key, false);
  changed();
}

void HeadlessFrontEnd::tapKey(Key key) {
  pressKey(key);
  releaseKey(key);
}

void HeadlessFrontEnd::typeText(std::string_view utf8) {
  frontEnd_.input().text(utf8);
  changed();
}

void HeadlessFrontEnd::clickAt(float x, float y) {
  movePointer(x, y);
  pressPointer();
  releasePointer();
}

void HeadlessFrontEnd::take(const SDL_Event& event) {
  // Input and repainting are checked separately, so an event that is no input can still force a
  // repaint.
  if (sdlInput_.take(event, frontEnd_.input())) changed();
  if (windowNeedsRepaint(event)) frontEnd_.repaint();
}

void HeadlessFrontEnd::frame(double seconds) {
  // A negative step counts as zero, so the clock does not run backwards.
  realTime_.advance(std::max(0.0, seconds));
  frontEnd_.advanceTo(realTime_.now());
  drawFrame(realTime_.now());
}

void HeadlessFrontEnd::drawFrame(double now) {
  if (rasterise_) {
    if (frontEnd_.drawFrame(now, display())) ++presented_;
    return;
  }
  // The pressed actions collected by building are still handed on, so controls work without
  // pixels; the count of presented frames stays as it was.
  frontEnd_.finishFrame(now, frontEnd_.buildFrame(now, display()));
}

int HeadlessFrontEnd::runFor(double seconds) {
  const double end = realTime_.now() + std::max(0.0, seconds);
  int frames = 0;
  for (;;) {
    const double now = realTime_.now();
    // With no wake time the wait lasts to the end. With now 2.0 and end 2.5, a wake at 1.9 becomes
    // 2.0 and one at 3.0 becomes 2.5.
    double wake = std::clamp(frontEnd_.wakeAt(now).value_or(end), now, end);
    // A wait that rounds to nothing still lets time pass, as the window's millisecond timer does.
    if (wake == now && !frontEnd_.frameDue(now) && now < end) wake = std::min(end, now + 1e-3);
    realTime_.advance(wake - now);
    frontEnd_.advanceTo(wake);
    // A frame due exactly at the end is still drawn; the loop returns on a later pass that finds
    // none due.
    if (frontEnd_.frameDue(wake)) {
      drawFrame(wake);
      ++frames;
    } else if (wake >= end) {
      return frames;
    }
  }
}

}  // namespace desktop
