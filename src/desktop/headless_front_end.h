// The whole front end without a window: the app's frames are drawn by SDL's software renderer
// into memory, and pointer and keyboard input is handed in by the caller. Real time and game
// time both move only by the frames' steps. One at a time per process (ImGui's context is
// process-wide).
#pragma once
#include <string>

#include "desktop/app_session.h"
#include "desktop/app_view.h"
#include "desktop/renderer_backend.h"
#include "desktop/software_canvas.h"
#include "desktop/ui_context.h"
#include "engine/clock.h"

namespace desktop {

class HeadlessFrontEnd {
 public:
  struct Options {
    int width = 480;
    int height = 860;
    UiContext::Options ui;
    adsdk::LocalAdsSdk::Options ads;
  };

  // What the user does during one frame.
  struct Input {
    float pointerX = -1.0f;  // off the window until set
    float pointerY = -1.0f;
    bool pressed = false;  // the primary button is held down
    float wheel = 0.0f;    // wheel turns: positive scrolls up
    std::string typed;     // text typed during the frame
  };

  HeadlessFrontEnd(engine::Application& application, engine::Random& random, const Options& options);
  HeadlessFrontEnd(engine::Application& application, engine::Random& random)
      : HeadlessFrontEnd(application, random, Options{}) {}

  // The start-up sequence.
  void start() { session_.start(); }

  // One frame as the window's loop runs it: time moves by `seconds`, due routines resume, the
  // frame is built, rasterised and presented, then the pressed actions run.
  void frame(const Input& input, double seconds = 1.0 / 60.0);
  void frame() { frame(Input{}); }

  // Only the frame's draw lists, from `input`, with no time passing, no raster and no action run.
  Actions buildFrame(const Input& input);
  // Rasterises and presents the frame last built.
  void renderFrame();

  bool savePng(const std::string& path) const { return canvas_.savePng(path); }

  AppSession& session() { return session_; }
  const AppView& view() const { return view_; }
  const SoftwareCanvas& canvas() const { return canvas_; }

 private:
  void feed(const Input& input, double seconds);

  engine::ManualClock realTime_;
  AppSession session_;
  UiContext ui_;
  SoftwareCanvas canvas_;
  RendererBackend backend_;
  AppView view_;
};

}  // namespace desktop
