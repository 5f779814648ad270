// Everything one frame shows: the scene's panels above the banner strip, the banner, and a
// shown full-screen advert over all of it.
#pragma once
#include "adsdk/local_ads_sdk.h"
#include "desktop/view/action.h"
#include "desktop/view/advert_view.h"
#include "desktop/view/scene_view.h"
#include "engine/scene.h"

namespace desktop {

class AppView {
 public:
  // Builds one frame's draw lists, from ImGui::NewFrame to ImGui::Render, and returns the
  // actions of what was pressed, not yet run. ImGui's display size, time step and input must be
  // set, and the renderer back end's NewFrame called, before. `pressHeld`: a press was kept back
  // for the next frame because it lands outside the open list (pressClosesList).
  Actions build(engine::Scene& scene, adsdk::LocalAdsSdk& ads, bool pressHeld = false);

  // Whether a press at (x, y) must wait a frame for the open list to close.
  bool pressClosesList(float x, float y) const { return scene_.pressClosesList(x, y); }
  // Whether the last frame opened or closed a panel over another, a list or a full-screen advert.
  bool layersChanged() const { return scene_.layersChanged() || adverts_.fullScreenChanged(); }
  // Whether the next frame must take no input: a text field takes the keyboard only then, or what
  // covers the window has changed since the last frame (SceneView::panelsChangedSince).
  bool holdsInput(const engine::Scene& scene, const adsdk::LocalAdsSdk& ads) const {
    return scene_.holdsInputNextFrame() || scene_.panelsChangedSince(scene) ||
           ads.visibleFullScreenAdvert().has_value() != adverts_.fullScreenShown();
  }

  const SceneView& sceneView() const { return scene_; }
  const AdvertView& advertView() const { return adverts_; }

 private:
  SceneView scene_;
  AdvertView adverts_;
};

}  // namespace desktop
