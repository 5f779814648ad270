// The real app, put together as the desktop puts it together: the app's own scene layout, the real
// GameManager, the local advertising SDK. What would come from outside is in the exerciser's
// hands: real and game clocks that move only when told, a seeded random source, advert loads
// whose delays and failures a seed decides, and an application and SDK that note every call.
#pragma once
#include <cstdint>

#include "adsdk/local_ads_sdk.h"
#include "app/game_manager.h"
#include "engine/clock.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "exerciser/app_parts.h"
#include "exerciser/seeded_random.h"
#include "exerciser/watched_services.h"

namespace exerciser {

class AppWorld {
 public:
  // Lays the scene out; nothing of the app runs yet.
  explicit AppWorld(std::uint64_t seed);
  AppWorld(const AppWorld&) = delete;
  AppWorld& operator=(const AppWorld&) = delete;

  // The start-up sequence, as the engine runs it when the scene starts.
  void start();
  // Time passes, then the routines whose wait is over resume, once each, as in one frame.
  void advance(double realSeconds, double gameSeconds);
  AppParts parts() { return {scene, game, localAds}; }

  engine::Scene scene;
  engine::ManualClock realTime;
  engine::ManualClock gameTime;
  WatchedApplication application;
  engine::RoutineRunner routines{realTime, gameTime,
                                 [this](std::string_view line) { application.log(line); }};
  SeededRandom random;
  LoadPlanner loads;
  adsdk::LocalAdsSdk localAds;
  WatchedAdsSdk ads{localAds, loads, realTime, gameTime};
  GameManager game{scene, application, random, routines, ads};
};

}  // namespace exerciser
