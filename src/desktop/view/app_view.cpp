/*
 * Builds one frame in a single pass: the banner first, then the scene, which is handed a callback
 * that draws the full-screen advert, so presses from either end up in one list for the caller to
 * run.
 */
#include "desktop/view/app_view.h"

#include <imgui.h>

#include <algorithm>

#include "desktop/input/key_presses.h"

namespace desktop {

Actions AppView::build(engine::Scene& scene, adsdk::LocalAdsSdk& ads, bool pressHeld) {
  ImGui::NewFrame();
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  const ScreenRect window{0.0f, 0.0f, display.x, display.y};
  const ScreenRect sceneArea{0.0f, 0.0f, display.x,
                             std::max(0.0f, display.y - AdvertView::bannerStripHeight())};
  const KeyPresses keys = KeyPresses::read();
  // Asked once, before drawing, so the flag given to the scene and the keys given to the advert
  // follow the same answer.
  const bool advertOnTop = ads.visibleFullScreenAdvert().has_value();

  Actions pressed;
  adverts_.drawBanner(ads, {0.0f, sceneArea.height, display.x, display.y - sceneArea.height});
  const SceneView::Frame frame{sceneArea, keys, !advertOnTop, pressHeld};
  scene_.draw(scene, frame, pressed, [&] {
    adverts_.drawFullScreenAdvert(ads, window, advertOnTop ? keys : KeyPresses{}, pressed);
  });
  ImGui::Render();
  return pressed;
}

}  // namespace desktop
