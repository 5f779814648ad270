// A GameManager with every collaborator faked: an empty scene, a recording application, scripted
// random draws, manual real and game clocks with their routine runner, and an advertising SDK
// that records its calls. Test fixtures build the scene they need on it; nothing has run yet.
#pragma once
#include "adsdk/ads_sdk.h"
#include "app/game_manager.h"
#include "engine/clock.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "support/fakes.h"

namespace fakes {

struct AppWorld {
  engine::Scene scene;
  RecordingApplication application;
  ScriptedRandom random;
  engine::ManualClock realTime;
  engine::ManualClock gameTime;
  engine::RoutineRunner routines{realTime, gameTime};
  FakeAdsSdk ads;
  GameManager gm;

  // `sdk` stands in for the fake SDK when a test watches the SDK's calls itself.
  explicit AppWorld(adsdk::AdsSdk* sdk = nullptr)
      : gm(scene, application, random, routines, sdk != nullptr ? *sdk : ads) {}
};

}  // namespace fakes
