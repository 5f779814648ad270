// The local SDK's adverts on screen: the banner in a strip kept free at the bottom of the
// window, and a shown full-screen advert over everything, until its close control is pressed.
#pragma once
#include <optional>

#include "adsdk/local_ads_sdk.h"
#include "desktop/action.h"
#include "desktop/rect_layout.h"

struct ImGuiWindow;

namespace desktop {

class AdvertView {
 public:
  // Points kept free under the scene for the banner, shown or not, so that nothing moves
  // when it arrives.
  static float bannerStripHeight();

  // Call between ImGui::NewFrame and ImGui::Render.
  void drawBanner(const adsdk::LocalAdsSdk& ads, const ScreenRect& strip);
  // Adds closing the advert to `pressed` when its close control is pressed.
  void drawFullScreenAdvert(adsdk::LocalAdsSdk& ads, const ScreenRect& window, Actions& pressed);

  // Where the last frame drew the banner and the full-screen advert's close control.
  const std::optional<ScreenRect>& bannerRect() const { return bannerRect_; }
  const std::optional<ScreenRect>& closeControlRect() const { return closeRect_; }
  // The windows of the last frame, bottom to top: the strip, then a full-screen advert.
  ImGuiWindow* stripWindow() const { return stripWindow_; }
  ImGuiWindow* fullScreenWindow() const { return fullScreenWindow_; }

 private:
  std::optional<ScreenRect> bannerRect_;
  std::optional<ScreenRect> closeRect_;
  ImGuiWindow* stripWindow_ = nullptr;
  ImGuiWindow* fullScreenWindow_ = nullptr;
};

}  // namespace desktop
