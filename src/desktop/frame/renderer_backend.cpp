#include "desktop/frame/renderer_backend.h"

#include <SDL.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>

#include <stdexcept>

namespace desktop {

RendererBackend::RendererBackend(SDL_Renderer* renderer) : renderer_(renderer) {
  if (renderer_ == nullptr || !ImGui_ImplSDLRenderer_Init(renderer_)) {
    throw std::runtime_error("the ImGui renderer back end could not start");
  }
}

RendererBackend::~RendererBackend() { ImGui_ImplSDLRenderer_Shutdown(); }

void RendererBackend::newFrame() { ImGui_ImplSDLRenderer_NewFrame(); }

void RendererBackend::render(ImDrawData* drawData) {
  // The windows' own colour, so that a panel may leave its background to the cleared frame.
  const ImVec4 background = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
  const auto channel = [](float value) { return static_cast<Uint8>(value * 255.0f + 0.5f); };
  SDL_SetRenderDrawColor(renderer_, channel(background.x), channel(background.y), channel(background.z), 255);
  SDL_RenderClear(renderer_);
  ImGui_ImplSDLRenderer_RenderDrawData(drawData);
}

}  // namespace desktop
