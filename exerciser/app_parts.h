// The parts of a running app that the rules look at, wherever the app runs: straight behind
// GameManagerDriver, or behind the front end.
#pragma once
#include "adsdk/local_ads_sdk.h"
#include "app/game_manager.h"
#include "engine/scene.h"

namespace exerciser {

struct AppParts {
  engine::Scene& scene;
  GameManager& game;
  adsdk::LocalAdsSdk& ads;
};

}  // namespace exerciser
