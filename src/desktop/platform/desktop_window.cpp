/*
 * Brings up SDL's video, a window and a renderer in that order, then builds the app host, the
 * front end and the SDL adapters, and loops until the application is asked to quit. Each turn
 * sleeps until an event or the front end's wake time, advances the app to the present and draws if
 * a frame is due. Declaration order matters throughout: objects are destroyed in reverse, so the
 * users of the renderer, the window and SDL go before what they use.
 */
#include "desktop/platform/desktop_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "app/app_host.h"
#include "desktop/frame/front_end.h"
#include "desktop/platform/sdl_application.h"
#include "desktop/platform/sdl_input.h"
#include "desktop/platform/sdl_platform.h"
#include "desktop/platform/video_start.h"
#include "desktop/platform/window_placement.h"
#include "engine/clock.h"
#include "engine/random.h"

namespace desktop {
namespace {

// Declared ahead of the window and renderer, so SDL_Quit runs after both are destroyed, on the
// early returns too.
struct SdlVideo {
  ~SdlVideo() { SDL_Quit(); }
};
struct WindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

void reportNoWindow(const std::string& why) {
  std::cerr << "encounter-builder: no display to show the app on (" << why << ").\n"
            << "Start it from a graphical desktop session.\n";
}

DisplayArea usableArea() {
  SDL_Rect bounds{0, 0, kPreferredWidth, kPreferredHeight};
  // Without usable bounds the whole display counts, and if that query fails too the preferred size
  // at the origin remains.
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) SDL_GetDisplayBounds(0, &bounds);
  return {bounds.x, bounds.y, bounds.w, bounds.h};
}

// Once the window manager has framed the window its frame is known: the window moves and
// shrinks, if need be, so that the frame too stays inside the usable area.
void fitFrame(SDL_Window* window, const DisplayArea& usable) {
  WindowFrame frame;
  // Some video drivers cannot tell the border sizes; the window then stays as it opened.
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return;
  const WindowPlacement placement = placeWindow(usable, frame);
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &width, &height);
  // SDL's position and size leave the frame out, so each border is added on its own side. With a
  // 40-point title bar and a usable area from y = 0, a window at y = 30 does not fit.
  const bool fits = x - frame.left >= usable.x && y - frame.top >= usable.y &&
                    x + width + frame.right <= usable.x + usable.width &&
                    y + height + frame.bottom <= usable.y + usable.height;
  if (fits) return;
  SDL_SetWindowSize(window, placement.window.width, placement.window.height);
  SDL_SetWindowPosition(window, placement.window.x, placement.window.y);
}

Display displayOf(SDL_Window* window, SDL_Renderer* renderer) {
  int points = 0;
  int pointsHigh = 0;
  int pixels = 0;
  SDL_GetWindowSize(window, &points, &pointsHigh);
  SDL_GetRendererOutputSize(renderer, &pixels, nullptr);
  // Pixels per point: 960 pixels across 480 points give 2. A window or output without width gives
  // 1, which avoids a division by zero.
  const float scale =
      points > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
  return {static_cast<float>(points), static_cast<float>(pointsHigh), scale};
}

// Waits for the window's events until `wakeAt` (forever when none), and queues them. SDL's
// wait sleeps in the system until an event comes, so the idle window takes no time of its own.
void waitForEvents(const std::optional<double>& wakeAt, const engine::Clock& clock, SdlInput& sdlInput,
                   FrontEnd& frontEnd, SdlApplication& application) {
  int timeout = -1;
  if (wakeAt) {
    // Rounded up, since 0.4 ms cut to 0 would make the loop spin until the time came. A wake time
    // already past gives 0, and the cap of one day keeps the cast within int.
    const double ms = std::ceil((*wakeAt - clock.now()) * 1000.0);
    timeout = static_cast<int>(std::clamp(ms, 0.0, 24.0 * 3600.0 * 1000.0));
  }
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, timeout) == 0) return;
  // Everything already queued is taken in one go, so a burst of pointer motion costs one turn of
  // the loop and not one per event.
  do {
    if (event.type == SDL_QUIT) application.quit();
    if (sdlInput.take(event, frontEnd.input())) frontEnd.changed();
    if (windowNeedsRepaint(event)) frontEnd.repaint();
  } while (SDL_PollEvent(&event) != 0);
}

}  // namespace

int runDesktopApp() {
  // Whether the screen may sleep is the app's call (it asks for never at start-up), not SDL's.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // A click that brings the window to the front also presses what it lands on.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  skipUnreachableVideoDrivers();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    reportNoWindow(SDL_GetError());
    // The guard below does not exist yet, so a failed start is cleaned up by hand.
    SDL_Quit();
    return 1;
  }
  const SdlVideo video;
  // SDL_Init also succeeds with a driver that shows nothing, and the app would then run unseen.
  if (unseenWithoutAsking(SDL_GetCurrentVideoDriver())) {
    reportNoWindow(std::string("only SDL's ") + SDL_GetCurrentVideoDriver() + " video driver could start");
    return 1;
  }

  const DisplayArea usable = usableArea();
  const WindowPlacement placement = placeWindow(usable);
  const std::unique_ptr<SDL_Window, WindowDeleter> window(
      SDL_CreateWindow("Encounter Builder", placement.window.x, placement.window.y, placement.window.width,
                       placement.window.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    reportNoWindow(std::string("the window could not open: ") + SDL_GetError());
    return 1;
  }
  SDL_SetWindowMinimumSize(window.get(), placement.minimumWidth, placement.minimumHeight);
  const std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(createRenderer(window.get()));
  if (!renderer) {
    reportNoWindow(std::string("nothing can draw in the window: ") + SDL_GetError());
    return 1;
  }

  try {
    SdlApplication application;
    engine::SystemRandom random;
    const engine::SteadyClock realTime;
    app::AppHost host({application, random, realTime});

    UiContext::Options uiOptions;
    uiOptions.pixelScale = displayOf(window.get(), renderer.get()).pixelScale;
    FrontEnd frontEnd(host, renderer.get(), uiOptions);
    // Comes after the front end because it needs a current ImGui context when built and again when
    // destroyed.
    SdlPlatform platform;
    SdlInput sdlInput;
    bool framed = false;

    host.start();
    while (!application.quitRequested()) {
      // Set again each turn, so a rate the app has just asked for counts in the next wake time.
      frontEnd.setFrameRate(application.targetFrameRate());
      waitForEvents(frontEnd.wakeAt(realTime.now()), realTime, sdlInput, frontEnd, application);
      // Read after the wait, which may have lasted long; the time from before it would leave the
      // app behind.
      const double now = realTime.now();
      frontEnd.advanceTo(now);
      if (!frontEnd.frameDue(now)) continue;
      frontEnd.drawFrame(now, displayOf(window.get(), renderer.get()));
      platform.updateCursor();
      // Done once, after the first drawn frame, so that later moves and resizes by the user stand.
      if (!framed) {
        fitFrame(window.get(), usable);
        framed = true;
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "encounter-builder: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace desktop
