// Dear ImGui's SDL_Renderer back end, held for as long as its renderer: it owns the font
// texture and rasterises ImGui's draw lists.
#pragma once

struct SDL_Renderer;
struct ImDrawData;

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
  // Clears the target and draws `drawData` on it; the caller presents.
  void render(ImDrawData* drawData);

 private:
  SDL_Renderer* renderer_;
};

}  // namespace desktop
