// What the window and the headless front end share: the app's frames and when to draw them.
// Each turn of a main loop wakes when wakeAt() says (or at input), moves the clocks on with
// advanceTo() and draws a frame when frameDue(). A frame hands ImGui its share of the queued
// input, builds the view, draws and presents it, then runs the actions of what was pressed.
#pragma once
#include <cstddef>
#include <optional>

#include "app/app_host.h"
#include "desktop/frame/frame_pacer.h"
#include "desktop/frame/renderer_backend.h"
#include "desktop/frame/shown_picture.h"
#include "desktop/frame/ui_context.h"
#include "desktop/input/input_queue.h"
#include "desktop/view/action.h"
#include "desktop/view/app_view.h"

struct SDL_Renderer;

namespace desktop {

// The drawing area, in window points, and framebuffer pixels per point.
struct Display {
  float width = 0.0f;
  float height = 0.0f;
  float pixelScale = 1.0f;
};

class FrontEnd {
 public:
  // Needs no other ImGui context alive; `renderer` outlives this object.
  FrontEnd(app::AppHost& host, SDL_Renderer* renderer, const UiContext::Options& ui);

  // Input waits here for the frames that hand it to ImGui. After queueing some, call changed().
  InputQueue& input() { return input_; }
  // Something the window shows may have changed (input, a window event).
  void changed() { pacer_.changed(); }
  // The frame rate cap while drawing.
  void setFrameRate(int framesPerSecond);

  // When the loop must wake next, in real-time seconds: a frame due or a routine due. None while
  // only input can change anything.
  std::optional<double> wakeAt(double now) const;
  // Moves the clocks on to `now` and resumes the routines that came due; returns how many did.
  std::size_t advanceTo(double now);
  bool frameDue(double now) const;
  // Draws a frame now, due or not: buildFrame(), presentIfChanged(), finishFrame(). Returns
  // whether the frame was presented.
  bool drawFrame(double now, const Display& display);
  // What the window shows was lost (it was uncovered or resized): the next frame is presented
  // whatever it shows.
  void repaint() {
    shown_.forget();
    pacer_.changed();
  }

  // The steps of drawFrame(), for a caller that measures them or needs no pixels. Builds the
  // frame (ImGui's draw lists, what was pressed) without running the actions.
  Actions buildFrame(double now, const Display& display);
  // Draws the built frame into pixels and presents it, unless it shows just what the window
  // already shows: most frames after input do, and rasterising costs most of a frame's time. A
  // renderer that keeps its pixels draws only where the frame differs. Returns whether it
  // presented.
  bool presentIfChanged();
  // Draws the built frame into pixels and presents it, changed or not.
  void renderFrame();
  // Runs the actions of what the frame pressed, and says when the next frame is due.
  void finishFrame(double now, const Actions& pressed);

  const AppView& view() const { return view_; }
  bool loadedFontFile() const { return ui_.loadedFontFile(); }

 private:
  void present(const Damage& damage);

  app::AppHost& host_;
  UiContext ui_;
  RendererBackend backend_;
  SDL_Renderer* renderer_;
  AppView view_;
  InputQueue input_;
  FramePacer pacer_;
  double period_ = 1.0 / 60.0;
  double lastStep_ = 0.0;
  std::optional<double> lastFrame_;
  ShownPicture shown_;
  InputQueue::Applied applied_;
};

}  // namespace desktop
