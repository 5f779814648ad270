/*
 * Wires the platform's services to the app and drives it turn by turn. Errors from start-up and
 * button actions stop here and become log lines, while each turn moves the game clock and then
 * resumes the routines that are due.
 */
#include "app/app_host.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "app/scene_layout.h"

namespace app {

AppHost::AppHost(const Services& services, Options options)
    : application_(services.application),
      realTime_(services.realTime),
      runner_(services.realTime, gameClock_,
              [&application = services.application](std::string_view line) { application.log(line); }),
      localAds_(runner_, std::move(options.adverts)),
      game_(scene_, services.application, services.random, runner_,
            options.sdk ? options.sdk(SdkParts{localAds_, realTime_, gameClock_})
                        : static_cast<adsdk::AdsSdk&>(localAds_)) {
  if (options.layout) {
    options.layout(scene_, game_);
  } else {
    buildScene(scene_, game_);
  }
}

void AppHost::start() {
  try {
    static_cast<engine::Behaviour&>(game_).start();
  } catch (...) {
    logFailure("start-up");
  }
}

void AppHost::perform(const std::function<void()>& action) {
  if (!action) return;
  try {
    action();
  } catch (...) {
    logFailure("a button's action");
  }
}

std::size_t AppHost::advance(double gameSeconds) {
  // The clock moves before the tick, so waits that end within this step resume now; a negative
  // step counts as zero.
  gameClock_.advance(std::max(0.0, gameSeconds));
  return runner_.tick();
}

std::size_t AppHost::advanceFrame(double frameSeconds) {
  return advance(std::clamp(frameSeconds, 0.0, kMaxGameStep));
}

std::optional<double> AppHost::secondsUntilRoutineDue() const {
  std::optional<double> seconds;
  if (const auto due = runner_.nextDue(engine::TimeBase::realTime)) seconds = *due - realTime_.now();
  if (const auto due = runner_.nextDue(engine::TimeBase::gameTime)) {
    // A game-time wait with 0.5 seconds left gives 1/3, the most one frame can add.
    const double step = std::min(*due - gameClock_.now(), kMaxGameStep);
    seconds = seconds ? std::min(*seconds, step) : step;
  }
  if (seconds) seconds = std::max(0.0, *seconds);
  return seconds;
}

// Call only from a catch block: the bare throw rethrows the current exception to read its text,
// and without one it ends the program.
void AppHost::logFailure(const char* where) {
  std::string line = std::string(where) + " ended by an error";
  try {
    throw;
  } catch (const std::exception& e) {
    line += std::string(": ") + e.what();
  } catch (...) {
  }
  application_.log(line);
}

}  // namespace app
