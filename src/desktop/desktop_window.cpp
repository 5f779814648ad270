#include "desktop/desktop_window.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "desktop/app_session.h"
#include "desktop/app_view.h"
#include "desktop/renderer_backend.h"
#include "desktop/sdl_application.h"
#include "desktop/ui_context.h"
#include "engine/clock.h"
#include "engine/random.h"

namespace desktop {
namespace {

struct SdlVideo {
  ~SdlVideo() { SDL_Quit(); }
};
struct WindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

// ImGui's SDL platform back end, for as long as the window lives.
struct PlatformBackend {
  explicit PlatformBackend(SDL_Window* window) { ImGui_ImplSDL2_InitForSDLRenderer(window); }
  ~PlatformBackend() { ImGui_ImplSDL2_Shutdown(); }
  PlatformBackend(const PlatformBackend&) = delete;
  PlatformBackend& operator=(const PlatformBackend&) = delete;
};

// Framebuffer pixels per window point: above 1 on a high-DPI screen.
float pixelScale(SDL_Window* window, SDL_Renderer* renderer) {
  int points = 0;
  int pixels = 0;
  SDL_GetWindowSize(window, &points, nullptr);
  SDL_GetRendererOutputSize(renderer, &pixels, nullptr);
  return points > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

void reportNoWindow(const std::string& why) {
  std::cerr << "encounter-builder: no display to show the app on (" << why << ").\n"
            << "Start it from a graphical desktop session.\n";
}

// Without a display SDL falls back to drivers that draw where nobody sees. One of those is only
// used when it is asked for by name (SDL_VIDEODRIVER), as for a smoke run.
bool unseenWithoutAsking(const char* driver) {
  const std::string name = driver != nullptr ? driver : "";
  if (name != "offscreen" && name != "dummy" && name != "evdev") return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked == nullptr || name != asked;
}

}  // namespace

int runDesktopApp() {
  // Whether the screen may sleep is the app's call (it asks for never at start-up), not SDL's.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    reportNoWindow(SDL_GetError());
    SDL_Quit();
    return 1;
  }
  const SdlVideo video;
  if (unseenWithoutAsking(SDL_GetCurrentVideoDriver())) {
    reportNoWindow(std::string("only SDL's ") + SDL_GetCurrentVideoDriver() + " video driver could start");
    return 1;
  }

  const std::unique_ptr<SDL_Window, WindowDeleter> window(
      SDL_CreateWindow("Encounter Builder", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                       kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    reportNoWindow(std::string("the window could not open: ") + SDL_GetError());
    return 1;
  }
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
      SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    reportNoWindow(std::string("nothing can draw in the window: ") + SDL_GetError());
    return 1;
  }

  try {
    SdlApplication application;
    engine::SystemRandom random;
    const engine::SteadyClock realTime;
    AppSession session(application, random, realTime);

    UiContext::Options uiOptions;
    uiOptions.pixelScale = pixelScale(window.get(), renderer.get());
    const UiContext ui(uiOptions);
    const PlatformBackend platform(window.get());
    RendererBackend backend(renderer.get());
    AppView view;

    session.start();
    double lastFrame = realTime.now();
    while (!application.quitRequested()) {
      const double frameStart = realTime.now();
      SDL_Event event;
      while (SDL_PollEvent(&event) != 0) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type == SDL_QUIT) application.quit();
      }
      session.advance(frameStart - lastFrame);
      lastFrame = frameStart;

      backend.newFrame();
      ImGui_ImplSDL2_NewFrame();
      const Actions pressed = view.build(session.scene(), session.ads());
      backend.render(ImGui::GetDrawData());
      SDL_RenderPresent(renderer.get());
      session.run(pressed);

      // Hold the frame rate the app asked for; the rest of the frame's time is idle.
      const double period = 1.0 / application.targetFrameRate();
      const double idle = period - (realTime.now() - frameStart);
      if (idle > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(idle));
    }
  } catch (const std::exception& e) {
    std::cerr << "encounter-builder: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace desktop
