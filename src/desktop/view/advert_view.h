// The local SDK's adverts on screen: the banner in a strip kept free at the bottom of the
// window, and a shown full-screen advert over everything, until its close control is pressed
// (or Enter, Space or Escape). The close control sits at the advert's top, inside the window at
// any window size; only the advert's text below it scrolls.
#pragma once
#include <optional>

#include "adsdk/local_ads_sdk.h"
#include "desktop/input/key_presses.h"
#include "desktop/view/action.h"
#include "desktop/view/rect_layout.h"

namespace desktop {

class AdvertView {
 public:
  // Points kept free under the scene for the banner, shown or not, so that nothing moves
  // when it arrives.
  static float bannerStripHeight();

  // Call between ImGui::NewFrame and ImGui::Render.
  void drawBanner(const adsdk::LocalAdsSdk& ads, const ScreenRect& strip);
  // Call where a modal stacks over every panel (SceneView's `drawOver`). Adds closing the advert
  // to `pressed` when its close control or one of its keys is pressed.
  void drawFullScreenAdvert(adsdk::LocalAdsSdk& ads, const ScreenRect& window, const KeyPresses& keys,
                            Actions& pressed);

  // Where the last frame drew the banner and the full-screen advert's close control.
  const std::optional<ScreenRect>& bannerRect() const { return bannerRect_; }
  const std::optional<ScreenRect>& closeControlRect() const { return closeRect_; }
  // Whether the last frame drew the full-screen advert.
  bool fullScreenShown() const { return fullScreenShown_; }
  // Whether the last frame showed or closed the full-screen advert.
  bool fullScreenChanged() const { return fullScreenChanged_; }

 private:
  std::optional<ScreenRect> bannerRect_;
  std::optional<ScreenRect> closeRect_;
  bool ringShown_ = false;
  bool fullScreenShown_ = false;
  bool fullScreenChanged_ = false;
};

}  // namespace desktop
