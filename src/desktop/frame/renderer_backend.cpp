#include "desktop/frame/renderer_backend.h"

#include <SDL.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>

#include <algorithm>
#include <stdexcept>

namespace desktop {

RendererBackend::RendererBackend(SDL_Renderer* renderer) : renderer_(renderer) {
  if (renderer_ == nullptr || !ImGui_ImplSDLRenderer_Init(renderer_)) {
    throw std::runtime_error("the ImGui renderer back end could not start");
  }
  SDL_RendererInfo info;
  // A software renderer draws into a surface of its own, which holds what it drew; a GPU's back
  // buffer holds nothing certain once presented.
  keepsPixels_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

RendererBackend::~RendererBackend() { ImGui_ImplSDLRenderer_Shutdown(); }

void RendererBackend::newFrame() { ImGui_ImplSDLRenderer_NewFrame(); }

void RendererBackend::render(ImDrawData* drawData, const Damage& damage) {
  if (damage.none()) return;
  // The windows' own colour, so that a panel may leave its background to the cleared frame.
  const ImVec4 background = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
  const auto channel = [](float value) { return static_cast<Uint8>(value * 255.0f + 0.5f); };
  SDL_SetRenderDrawColor(renderer_, channel(background.x), channel(background.y), channel(background.z), 255);
  if (damage.everywhere || !keepsPixels_) {
    SDL_RenderClear(renderer_);
    ImGui_ImplSDLRenderer_RenderDrawData(drawData);
    return;
  }

  const PixelRect& area = damage.area;
  const SDL_Rect cleared{area.x, area.y, area.width, area.height};
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer_, &blend);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, &cleared);
  SDL_SetRenderDrawBlendMode(renderer_, blend);
  // Each command cut down to the area, in ImGui's coordinates; one left with none is passed over.
  const ImVec2 scale = drawData->FramebufferScale;
  const ImVec2 origin = drawData->DisplayPos;
  const ImVec4 within{origin.x + static_cast<float>(area.x) / scale.x,
                      origin.y + static_cast<float>(area.y) / scale.y,
                      origin.x + static_cast<float>(area.x + area.width) / scale.x,
                      origin.y + static_cast<float>(area.y + area.height) / scale.y};
  for (int i = 0; i < drawData->CmdListsCount; ++i) {
    for (ImDrawCmd& command : drawData->CmdLists[i]->CmdBuffer) {
      ImVec4& clip = command.ClipRect;
      clip = {std::max(clip.x, within.x), std::max(clip.y, within.y), std::min(clip.z, within.z),
              std::min(clip.w, within.w)};
    }
  }
  ImGui_ImplSDLRenderer_RenderDrawData(drawData);
}

}  // namespace desktop
