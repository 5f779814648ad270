// A GameManager with every collaborator faked, put together by the app's host: a recording
// application, scripted random draws, a manual real-time clock, and an advertising SDK that
// records its calls. The scene is empty: test fixtures build the one they need (the app's own
// with app::buildScene, or a smaller one). Nothing has run yet.
#pragma once
#include "adsdk/ads_sdk.h"
#include "app/app_host.h"
#include "app/game_manager.h"
#include "engine/clock.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "testing/fake_ads_sdk.h"
#include "testing/recording_application.h"
#include "testing/scripted_random.h"

namespace fakes {

struct AppWorld {
  RecordingApplication application;
  ScriptedRandom random;
  engine::ManualClock realTime;
  FakeAdsSdk ads;
  app::AppHost host;
  engine::Scene& scene = host.scene();
  GameManager& gm = host.game();
  engine::RoutineRunner& routines = host.routines();

  // `sdk` stands in for the fake SDK when a test watches the SDK's calls itself.
  explicit AppWorld(adsdk::AdsSdk* sdk = nullptr)
      : host(
            {application, random, realTime},
            {.sdk = [this, sdk](const app::AppHost::SdkParts&) -> adsdk::AdsSdk& { return sdk ? *sdk : ads; },
             .layout = [](engine::Scene&, GameManager&) {}}) {}

  // Both clocks move on by `seconds`, then the routines whose wait is over resume.
  void advance(double seconds) {
    realTime.advance(seconds);
    host.advance(seconds);
  }
};

}  // namespace fakes
