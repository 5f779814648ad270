// The whole front end without a window, for tests and for whatever drives the app as a person
// would: frames are drawn by SDL's software renderer into memory, and input is handed in as the
// window would get it from the system. Input is queued and reaches the app with the next frames,
// as in the window: a key's press and release land in separate frames, and text after a key in
// the frame after it. Real time and game time move only as the caller says. One at a time per
// process (ImGui's context is process-wide).
//
//   HeadlessFrontEnd app(application, random);
//   app.start();
//   app.runFor(0.5);                                   // the first frames
//   const DrawnItem* at = app.drawn(buttonObject);     // where the view drew a control (null: not drawn)
//   app.clickAt(at->rect);                            // at its middle
//   app.runFor(0.5);                                   // the click reaches the app, its action runs
//   app.tapKey(desktop::Key::tab);
//   app.typeText("4");
//   app.runFor(0.5);
//
// What covers the window shows in view(): view().advertView().closeControlRect() is the
// full-screen advert's close control, view().sceneView().openListRect() an open list,
// view().sceneView().focusedControl() the control with the keyboard; drawn(panel) is a panel's
// window.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/app_host.h"
#include "desktop/frame/front_end.h"
#include "desktop/frame/ui_context.h"
#include "desktop/input/key.h"
#include "desktop/platform/sdl_input.h"
#include "desktop/platform/window_placement.h"
#include "desktop/testing/software_canvas.h"
#include "desktop/view/rect_layout.h"
#include "engine/clock.h"

namespace desktop {

class HeadlessFrontEnd {
 public:
  struct Options {
    // The canvas is the window the app would open on a display with this usable area (a large
    // one gives the preferred 480 by 860).
    DisplayArea display{0, 0, 1920, 1080};
    // A window resized to this width and height, in points: the canvas then has this size
    // instead. A window manager may hold a window to its minimum size, but need not.
    std::optional<DisplayArea> resizedTo;
    UiContext::Options ui;
    adsdk::LocalAdsSdk::Options ads;
    // The SDK the app talks to, when not the local one itself (one that watches the calls).
    std::function<adsdk::AdsSdk&(const app::AppHost::SdkParts&)> sdk;
    // Whether frames are drawn into the canvas's pixels. Without, they are built (what is drawn
    // where, what is pressed) at a fraction of the cost, for long runs that look at no pixel.
    bool rasterise = true;
  };

  HeadlessFrontEnd(engine::Application& application, engine::Random& random, const Options& options);
  HeadlessFrontEnd(engine::Application& application, engine::Random& random)
      : HeadlessFrontEnd(application, random, Options{}) {}

  // The start-up sequence.
  void start() { host_.start(); }

  // Input, in window points; queued until frames hand it on. Buttons: 0 primary, 1 secondary,
  // 2 middle.
  void movePointer(float x, float y);
  void pressPointer(int button = 0);
  void releasePointer(int button = 0);
  // Wheel turns; positive scrolls up.
  void scroll(float turns);
  void pressKey(Key key);
  void releaseKey(Key key);
  // A press and its release, as a quick tap.
  void tapKey(Key key);
  void typeText(std::string_view utf8);
  // Moves there, presses and lets go.
  void clickAt(float x, float y);
  // The same at the middle of `rect`, where a person aims.
  void movePointer(const ScreenRect& rect) {
    movePointer(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f);
  }
  void clickAt(const ScreenRect& rect) { clickAt(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f); }
  // An event as SDL hands it to the window, taken as the window takes it (a key by its place on
  // the keyboard, with the modifiers the event carries).
  void take(const SDL_Event& event);

  // One frame as the window draws it: real and game time move on by `seconds` (game time by at
  // most app::AppHost::kMaxGameStep), routines whose wait ended resume, the frame takes its share
  // of the queued input and is drawn, then the pressed controls' actions run.
  void frame(double seconds = 1.0 / 60.0);
  // The window's own loop for `seconds` of real time: it draws only when something changed (or a
  // text field's caret blinks, for a while after input), at most at the frame rate, and otherwise
  // sleeps until the next routine is due. Returns the number of frames drawn.
  int runFor(double seconds);

  // Where the last frame drew a scene object (and, for an open list, one of its options).
  const DrawnItem* drawn(const engine::SceneObject& object, int option = -1) const {
    return frontEnd_.view().sceneView().find(object, option);
  }
  const AppView& view() const { return frontEnd_.view(); }
  int width() const { return canvas_.width(); }
  int height() const { return canvas_.height(); }
  double now() const { return realTime_.now(); }

  // How many frames were presented, for options that ask for pixels: a frame that shows what the
  // window shows already is built but not presented.
  int framesPresented() const { return presented_; }
  // The window was uncovered: the next frame is presented whatever it shows.
  void uncover() { frontEnd_.repaint(); }

  // The frame's two halves at the current time, without the actions run (for measuring).
  Actions buildFrame() { return frontEnd_.buildFrame(realTime_.now(), display()); }
  void renderFrame() { frontEnd_.renderFrame(); }

  bool savePng(const std::string& path) const { return canvas_.savePng(path); }
  app::AppHost& host() { return host_; }
  const SoftwareCanvas& canvas() const { return canvas_; }
  SoftwareCanvas& canvas() { return canvas_; }
  bool loadedFontFile() const { return frontEnd_.loadedFontFile(); }
  // Whether queued input has yet to reach the app, for a caller that draws frames until it has.
  bool inputPending() { return frontEnd_.input().pending(); }

 private:
  Display display() const;
  // The window's frame, drawn into the canvas's pixels only when the options ask for them.
  void drawFrame(double now);
  void changed() { frontEnd_.changed(); }

  engine::ManualClock realTime_;
  const bool rasterise_;
  app::AppHost host_;
  SoftwareCanvas canvas_;
  FrontEnd frontEnd_;
  SdlInput sdlInput_;
  int presented_ = 0;
};

}  // namespace desktop
