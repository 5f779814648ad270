#include "desktop/app_view.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <vector>

namespace desktop {
namespace {

// ImGui would otherwise stack windows by when each first appeared and was last clicked; here
// the scene's order decides, the banner's strip comes next, then every pop-up drawn in this frame
// (a drop-down's list, also in the frame that closes it) over the panel it belongs to, and a
// full-screen advert over everything.
void stackWindows(const SceneView& scene, const AdvertView& adverts) {
  std::vector<ImGuiWindow*> order(scene.windows());
  if (adverts.stripWindow() != nullptr) order.push_back(adverts.stripWindow());
  for (ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
    const bool floating = (window->Flags & (ImGuiWindowFlags_Popup | ImGuiWindowFlags_Tooltip)) != 0;
    if (window->Active && floating && (window->Flags & ImGuiWindowFlags_ChildWindow) == 0)
      order.push_back(window);
  }
  if (adverts.fullScreenWindow() != nullptr) order.push_back(adverts.fullScreenWindow());
  for (ImGuiWindow* window : order) ImGui::BringWindowToDisplayFront(window);
}

}  // namespace

Actions AppView::build(engine::Scene& scene, adsdk::LocalAdsSdk& ads) {
  ImGui::NewFrame();
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  const ScreenRect window{0.0f, 0.0f, display.x, display.y};
  const ScreenRect sceneArea{0.0f, 0.0f, display.x,
                             std::max(0.0f, display.y - AdvertView::bannerStripHeight())};

  Actions pressed;
  scene_.draw(scene, sceneArea, pressed);
  adverts_.drawBanner(ads, {0.0f, sceneArea.height, display.x, display.y - sceneArea.height});
  adverts_.drawFullScreenAdvert(ads, window, pressed);
  stackWindows(scene_, adverts_);
  ImGui::Render();
  return pressed;
}

}  // namespace desktop
