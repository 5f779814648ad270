#include "desktop/app_view.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

namespace desktop {
namespace {

// ImGui would otherwise stack windows by when each first appeared and was last clicked; the
// scene's order is what decides here, with open drop-down lists over their panels and the
// adverts over everything.
void stackWindows(const SceneView& scene, const AdvertView& adverts) {
  for (ImGuiWindow* window : scene.windows()) ImGui::BringWindowToDisplayFront(window);
  for (const ImGuiPopupData& popup : ImGui::GetCurrentContext()->OpenPopupStack) {
    if (popup.Window != nullptr) ImGui::BringWindowToDisplayFront(popup.Window);
  }
  if (adverts.stripWindow() != nullptr) ImGui::BringWindowToDisplayFront(adverts.stripWindow());
  if (adverts.fullScreenWindow() != nullptr) ImGui::BringWindowToDisplayFront(adverts.fullScreenWindow());
}

}  // namespace

Actions AppView::build(engine::Scene& scene, adsdk::LocalAdsSdk* ads) {
  ImGui::NewFrame();
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  const float strip = ads != nullptr ? AdvertView::bannerStripHeight() : 0.0f;
  const ScreenRect window{0.0f, 0.0f, display.x, display.y};
  const ScreenRect sceneArea{0.0f, 0.0f, display.x, std::max(0.0f, display.y - strip)};

  Actions pressed;
  scene_.draw(scene, sceneArea, pressed);
  if (ads != nullptr) {
    adverts_.drawBanner(*ads, {0.0f, sceneArea.height, display.x, display.y - sceneArea.height});
    adverts_.drawFullScreenAdvert(*ads, window, pressed);
  }
  stackWindows(scene_, adverts_);
  ImGui::Render();
  return pressed;
}

}  // namespace desktop
