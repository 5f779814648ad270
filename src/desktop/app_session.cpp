#include "desktop/app_session.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/scene_layout.h"

namespace desktop {

AppSession::AppSession(engine::Application& application, engine::Random& random,
                       const engine::Clock& realTime, adsdk::LocalAdsSdk::Options adOptions)
    : application_(application),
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

void AppSession::advance(double frameSeconds) {
  gameClock_.advance(std::clamp(frameSeconds, 0.0, kMaxGameStep));
  runner_.tick();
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
    throw;
  } catch (const std::exception& e) {
    line += std::string(": ") + e.what();
  } catch (...) {
  }
  application_.log(line);
}

}  // namespace desktop
