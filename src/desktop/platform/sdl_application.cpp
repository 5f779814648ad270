#include "desktop/platform/sdl_application.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "desktop/platform/command_path.h"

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
  // Unset, PATH means what the C library searches then.
  const char* path = std::getenv("PATH");
  if (!commandOnPath("xdg-open", path != nullptr ? path : "/bin:/usr/bin")) {
    log("could not open " + text + ": no xdg-open on PATH to open it with (it comes with xdg-utils)");
    return;
  }
  if (SDL_OpenURL(text.c_str()) != 0) log("could not open " + text + ": " + SDL_GetError());
}

void SdlApplication::log(std::string_view line) { log_ << line << std::endl; }

}  // namespace desktop
