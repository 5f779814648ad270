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

// The renderer for the window, or null with SDL's error.
SDL_Renderer* createRenderer(SDL_Window* window);

}  // namespace desktop
