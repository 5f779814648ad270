/*
 * Drives the app on two clocks: game time, which moves only in advance(), and the caller's real
 * time. One runner serves routines waiting on either. Errors thrown out of start() or a button's
 * action end in the application's log.
 */
#include "desktop/app_session.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/scene_layout.h"

namespace desktop {

AppSession::AppSession(engine::Application& application, engine::Random& random,
                       const engine::Clock& realTime, adsdk::LocalAdsSdk::Options adOptions)
    : application_(application),
      realTime_(realTime),
      runner_(realTime, gameClock_, [&application](std::string_view line) { application.log(line); }),
      ads_(runner_, adOptions),
      game_(scene_, application, random, runner_, ads_) {
  app::buildScene(scene_, game_);
}

void AppSession::start() {
  try {
    static_cast<engine::Behaviour&>(game_).start();
  } catch (...) {
    logFailure("start-up");
  }
}

std::size_t AppSession::advance(double frameSeconds) {
  // A 2 s stall moves game time by 1/3 s, a negative frame time by nothing.
  gameClock_.advance(std::clamp(frameSeconds, 0.0, kMaxGameStep));
  return runner_.tick();
}

std::optional<double> AppSession::secondsUntilRoutineDue() const {
  std::optional<double> seconds;
  if (const auto due = runner_.nextDue(engine::TimeBase::realTime)) seconds = *due - realTime_.now();
  if (const auto due = runner_.nextDue(engine::TimeBase::gameTime)) {
    // A game-time wait 5 s off gives 1/3 s; a real-time wait due in 0.1 s still wins.
    const double step = std::min(*due - gameClock_.now(), kMaxGameStep);
    seconds = seconds ? std::min(*seconds, step) : step;
  }
  // An overdue wait would come out negative.
  if (seconds) seconds = std::max(0.0, *seconds);
  return seconds;
}

void AppSession::run(const Actions& actions) {
  for (const Action& action : actions) {
    try {
      action();
    } catch (...) {
      logFailure("a button's action");
    }
  }
}

void AppSession::logFailure(const char* where) {
  std::string line = std::string(where) + " ended by an error";
  try {
    // Rethrows the exception being handled, so call this only from inside a catch block; elsewhere
    // a bare throw terminates the program.
    throw;
  } catch (const std::exception& e) {
    line += std::string(": ") + e.what();
  } catch (...) {
  }
  application_.log(line);
}

}  // namespace desktop
