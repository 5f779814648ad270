// What the engine holds for the app while it runs: the scene, the game clock and the routine
// runner, the advertising SDK and the one GameManager, made in that order. Every front end (the
// window, the headless one) runs the app through this.
#pragma once
#include <cstddef>
#include <optional>

#include "adsdk/local_ads_sdk.h"
#include "app/game_manager.h"
#include "desktop/action.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/scene.h"

namespace desktop {

class AppSession {
 public:
  // Lays the scene out and binds it to the GameManager; nothing of the app runs yet.
  AppSession(engine::Application& application, engine::Random& random, const engine::Clock& realTime,
             adsdk::LocalAdsSdk::Options adOptions = {});
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  // The start-up sequence, once. A failure ends it at its step; it is logged and the app runs on
  // with what the earlier steps did, as the engine does with any error the app lets out.
  void start();

  // One step of the main loop: game time moves on by `frameSeconds` (a long stall counts as a
  // short step, as engines do), then the routines whose wait is over resume. Returns how many
  // resumed: what they did may change what the window shows.
  std::size_t advance(double frameSeconds);

  // Real-time seconds until the main loop must step again for a routine: the first real-time wait
  // to end, or, while a routine waits on game time, no more than one game step (game time only
  // moves as the loop steps). None while no routine waits.
  std::optional<double> secondsUntilRoutineDue() const;

  // Runs the pressed buttons' actions in order. An action that fails is logged and the next
  // still runs.
  void run(const Actions& actions);

  engine::Scene& scene() { return scene_; }
  GameManager& game() { return game_; }
  adsdk::LocalAdsSdk& ads() { return ads_; }

  // The longest step game time takes in one frame, in seconds.
  static constexpr double kMaxGameStep = 1.0 / 3.0;

 private:
  void logFailure(const char* where);

  engine::Application& application_;
  const engine::Clock& realTime_;
  engine::Scene scene_;
  engine::ManualClock gameClock_;
  engine::RoutineRunner runner_;
  adsdk::LocalAdsSdk ads_;
  GameManager game_;
};

}  // namespace desktop
