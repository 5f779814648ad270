/*
 * Connects ImGui's clipboard callbacks and cursor requests to SDL. The constructor registers this
 * object with ImGui's IO and creates the cursors, updateCursor switches between them after a
 * frame, and the destructor unregisters before it frees.
 */
#include "desktop/platform/sdl_platform.h"

#include <SDL.h>
#include <imgui.h>

namespace desktop {

static_assert(ImGuiMouseCursor_COUNT == 9, "one SDL cursor per ImGui cursor");

SdlPlatform::SdlPlatform() {
  ImGuiIO& io = ImGui::GetIO();
  io.ClipboardUserData = this;
  io.SetClipboardTextFn = [](void*, const char* text) { SDL_SetClipboardText(text); };
  // ImGui reads the text before it asks again, so one copy at a time is kept.
  io.GetClipboardTextFn = [](void* user) -> const char* {
    auto* platform = static_cast<SdlPlatform*>(user);
    // The pointer handed out last time becomes invalid here.
    SDL_free(platform->clipboard_);
    platform->clipboard_ = SDL_GetClipboardText();
    return platform->clipboard_;
  };
  io.BackendFlags |= ImGuiBackendFlags_HasMouseCursors;
  // In the order of ImGui's cursor enum, since updateCursor uses ImGui's value as the index.
  const SDL_SystemCursor system[kCursorCount] = {
      SDL_SYSTEM_CURSOR_ARROW,    SDL_SYSTEM_CURSOR_IBEAM,  SDL_SYSTEM_CURSOR_SIZEALL,
      SDL_SYSTEM_CURSOR_SIZENS,   SDL_SYSTEM_CURSOR_SIZEWE, SDL_SYSTEM_CURSOR_SIZENESW,
      SDL_SYSTEM_CURSOR_SIZENWSE, SDL_SYSTEM_CURSOR_HAND,   SDL_SYSTEM_CURSOR_NO,
  };
  for (int i = 0; i < kCursorCount; ++i)
    cursors_[static_cast<std::size_t>(i)] = SDL_CreateSystemCursor(system[i]);
}

SdlPlatform::~SdlPlatform() {
  ImGuiIO& io = ImGui::GetIO();
  // The callbacks go first, so ImGui keeps no pointer to this object.
  io.SetClipboardTextFn = nullptr;
  io.GetClipboardTextFn = nullptr;
  io.ClipboardUserData = nullptr;
  SDL_free(clipboard_);
  for (SDL_Cursor* cursor : cursors_) SDL_FreeCursor(cursor);
}

void SdlPlatform::updateCursor() {
  const int wanted = ImGui::GetMouseCursor();
  // shown_ starts at -2, which is no ImGui cursor, so the first call takes effect.
  if (wanted == shown_) return;
  shown_ = wanted;
  if (wanted < 0 || wanted >= kCursorCount) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  // A cursor the system could not create is null, and the arrow stands in for it.
  SDL_SetCursor(cursors_[static_cast<std::size_t>(wanted)] ? cursors_[static_cast<std::size_t>(wanted)]
                                                           : cursors_[0]);
  SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace desktop
