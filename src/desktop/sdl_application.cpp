#include "desktop/sdl_application.h"

#include <SDL.h>

#include <iostream>
#include <string>

namespace desktop {

void SdlApplication::setSleepTimeout(int seconds) {
  if (seconds == engine::kSleepTimeoutNever) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void SdlApplication::openUrl(std::string_view address) {
  const std::string text(address);
  // The app gets no answer; a failure is only worth a line for whoever started it.
  if (SDL_OpenURL(text.c_str()) != 0)
    std::cerr << "could not open " << text << ": " << SDL_GetError() << '\n';
}

void SdlApplication::log(std::string_view line) { std::cerr << line << '\n'; }

}  // namespace desktop
