/*
 * Decides from environment variables and the device folder how SDL should start, and steers it
 * through hints. Drivers are narrowed down before SDL_Init, the started one is judged after it,
 * and the renderer is chosen once a window exists.
 */
#include "desktop/platform/video_start.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace desktop {
namespace {

// A variable set to nothing counts as unset.
bool set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// libwayland finds the display's socket in XDG_RUNTIME_DIR, unless WAYLAND_DISPLAY is a full path.
bool waylandReachable() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  const std::string_view name = display != nullptr && *display != '\0' ? display : "wayland-0";
  return name.front() == '/' || set("XDG_RUNTIME_DIR");
}

}  // namespace

void skipUnreachableVideoDrivers() {
  if (set("SDL_VIDEODRIVER") || waylandReachable()) return;
  // The other drivers keep SDL's own order: x11, wayland, dummy becomes "x11,dummy".
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view name = SDL_GetVideoDriver(i);
    if (name == "wayland") continue;
    if (!drivers.empty()) drivers += ',';
    drivers += name;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

bool unseenWithoutAsking(const char* driver) {
  const std::string_view name = driver != nullptr ? driver : "";
  if (name != "offscreen" && name != "dummy" && name != "evdev") return false;
  // The environment is read, not the hint, so the list built above does not pass for the user's
  // wish. A list such as "x11,dummy" is not equal to "dummy" and does not count as asking either.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked == nullptr || name != asked;
}

bool preferSoftwareRenderer(const char* renderDriver, const char* framebufferAcceleration, bool gpuPresent) {
  const auto chosen = [](const char* value) { return value != nullptr && *value != '\0'; };
  return !chosen(renderDriver) && !chosen(framebufferAcceleration) && !gpuPresent;
}

bool gpuRenderNodeIn(const std::string& folder) {
  std::error_code error;
  // If the folder is missing or unreadable, the error code keeps this from throwing and the loop
  // has no entries, which means no GPU.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

SDL_Renderer* createRenderer(SDL_Window* window) {
  if (preferSoftwareRenderer(std::getenv("SDL_RENDER_DRIVER"), std::getenv("SDL_FRAMEBUFFER_ACCELERATION"),
                             gpuRenderNodeIn("/dev/dri"))) {
    // SDL would otherwise put the software renderer's pixels on screen through OpenGL too.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return renderer;
  }
  // Also reached when the software renderer failed above, so that each kind is tried before giving
  // up.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return renderer;
}

}  // namespace desktop
