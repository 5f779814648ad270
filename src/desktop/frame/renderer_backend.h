// Dear ImGui's SDL_Renderer back end, held for as long as its renderer: it owns the font
// texture and rasterises ImGui's draw lists.
#pragma once

#include "desktop/frame/shown_picture.h"

struct SDL_Renderer;

namespace desktop {

class RendererBackend {
 public:
  // Needs a current ImGui context (UiContext) that outlives this object.
  explicit RendererBackend(SDL_Renderer* renderer);
  ~RendererBackend();
  RendererBackend(const RendererBackend&) = delete;
  RendererBackend& operator=(const RendererBackend&) = delete;

  // Before ImGui::NewFrame: makes the font texture the first time.
  void newFrame();
  // Draws `drawData` on the target, cleared first, where `damage` says it differs from what the
  // target shows; the caller presents. SDL's software renderer keeps its pixels from one frame to
  // the next, so it draws only inside the damaged area; any other renderer draws everything. The
  // draw data's clip rectangles may be cut down on the way.
  void render(ImDrawData* drawData, const Damage& damage);

 private:
  SDL_Renderer* renderer_;
  bool keepsPixels_ = false;
};

}  // namespace desktop
