// Starting SDL's video for the window: which drivers to try, whether the one that started shows
// anything, and which renderer draws.
#pragma once
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace desktop {

// Before SDL_Init. Unless the user names drivers (SDL_VIDEODRIVER), SDL is kept from trying
// Wayland where no Wayland display can be reached: its probe would only print a stray line about
// XDG_RUNTIME_DIR ahead of the app's own message.
void skipUnreachableVideoDrivers();

// Whether `driver` is one of SDL's drivers that draw where nobody sees, started without the user
// asking for it alone by name (as for a smoke run).
bool unseenWithoutAsking(const char* driver);

// Whether the window should draw with SDL's software renderer into a plain window surface: when
// the user has chosen nothing (SDL_RENDER_DRIVER, SDL_FRAMEBUFFER_ACCELERATION) and the machine
// has no GPU to render with. OpenGL would then run on Mesa's software rasteriser, which for a
// window that draws only when something changes costs more per frame, more than four times the
// memory and some thirty threads (./dev idle measures both).
bool preferSoftwareRenderer(const char* renderDriver, const char* framebufferAcceleration, bool gpuPresent);

// Whether `folder` holds a GPU's render node (renderD128 and on), as the kernel makes for every
// GPU it drives.
bool gpuRenderNodeIn(const std::string& folder);

// The renderer for the window, or null with SDL's error.
SDL_Renderer* createRenderer(SDL_Window* window);

}  // namespace desktop
