// The composition root: the one place the app is put together. It holds what the engine holds
// for the app while it runs (the scene, the game clock and the routine runner, the advertising
// SDK and the one GameManager, made in that order) and takes the platform's services from
// whoever runs it: the window, the page, the exerciser or a test.
//
//   app::AppHost host({application, random, realTime});
//   host.start();                       // the start-up sequence
//   host.perform(button.onClick);       // a press, as the front end sees it
//   host.advanceFrame(frameSeconds);    // each turn of the main loop
//   host.secondsUntilRoutineDue();      // when to wake for the advert cycle
#pragma once
#include <cstddef>
#include <functional>
#include <optional>

#include "adsdk/ads_sdk.h"
#include "adsdk/local_ads_sdk.h"
#include "app/game_manager.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/scene.h"

namespace app {

// What the platform gives the app.
struct Services {
  engine::Application& application;
  engine::Random& random;
  const engine::Clock& realTime;
};

class AppHost {
 public:
  // What the SDK that stands between GameManager and the local one may use.
  struct SdkParts {
    adsdk::LocalAdsSdk& localAds;
    const engine::Clock& realTime;
    const engine::Clock& gameTime;
  };

  struct Options {
    // How the local SDK's house adverts load.
    adsdk::LocalAdsSdk::Options adverts{};
    // The SDK GameManager talks to, when not the local one itself: one that watches the calls
    // and passes them on, or one that serves nothing. Asked once, while the host is made; the
    // caller owns what it gives, and keeps it as long as the host.
    std::function<adsdk::AdsSdk&(const SdkParts&)> sdk = {};
    // Lays the scene out and sets GameManager's panel, container and template fields; the app's
    // own layout (app::buildScene) when unset.
    std::function<void(engine::Scene&, GameManager&)> layout = {};
  };

  // Lays the scene out and binds it to the GameManager; nothing of the app runs yet.
  explicit AppHost(const Services& services) : AppHost(services, Options{}) {}
  AppHost(const Services& services, Options options);
  AppHost(const AppHost&) = delete;
  AppHost& operator=(const AppHost&) = delete;

  // The start-up sequence, once. A failure ends it at its step; it is logged and the app runs on
  // with what the earlier steps did, as the engine does with any error the app lets out.
  void start();

  // Runs one button's action. A failure ends that action only: it is logged, and the app runs on.
  void perform(const std::function<void()>& action);

  // Game time moves on by `seconds`, then the routines whose wait is over resume, once each.
  // Returns how many resumed: what they did may change what the screen shows.
  std::size_t advance(double gameSeconds);
  // One turn of a main loop that took `frameSeconds` of real time: as advance(), with a long
  // stall (a window dragged, a tab in the background) counted as one short step, as engines do.
  std::size_t advanceFrame(double frameSeconds);

  // Real-time seconds until the main loop must turn again for a routine: the first real-time
  // wait to end, or, while a routine waits on game time, no more than one frame's step (game
  // time moves only as the loop turns). None while no routine waits.
  std::optional<double> secondsUntilRoutineDue() const;

  engine::Scene& scene() { return scene_; }
  const engine::Scene& scene() const { return scene_; }
  GameManager& game() { return game_; }
  // The SDK that serves the house adverts the front ends draw and close.
  adsdk::LocalAdsSdk& localAds() { return localAds_; }
  const adsdk::LocalAdsSdk& localAds() const { return localAds_; }
  const engine::Clock& gameTime() const { return gameClock_; }
  engine::RoutineRunner& routines() { return runner_; }

  // The longest step game time takes in one turn of the main loop, in seconds.
  static constexpr double kMaxGameStep = 1.0 / 3.0;

 private:
  void logFailure(const char* where);

  engine::Application& application_;
  const engine::Clock& realTime_;
  engine::Scene scene_;
  engine::ManualClock gameClock_;
  engine::RoutineRunner runner_;
  adsdk::LocalAdsSdk localAds_;
  GameManager game_;
};

}  // namespace app
