// Everything one frame shows: the scene's panels above the banner strip, the banner, and a
// shown full-screen advert over all of it.
#pragma once
#include "adsdk/local_ads_sdk.h"
#include "desktop/action.h"
#include "desktop/advert_view.h"
#include "desktop/scene_view.h"
#include "engine/scene.h"

namespace desktop {

class AppView {
 public:
  // Builds one frame's draw lists, from ImGui::NewFrame to ImGui::Render, and returns the
  // actions of what was pressed, not yet run. ImGui's display size, time step and input must be
  // set, and the back ends' NewFrame called, before.
  Actions build(engine::Scene& scene, adsdk::LocalAdsSdk& ads);

  const SceneView& sceneView() const { return scene_; }
  const AdvertView& advertView() const { return adverts_; }

 private:
  SceneView scene_;
  AdvertView adverts_;
};

}  // namespace desktop
