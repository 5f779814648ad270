/*
 * Keeps sleep requests as effects; taking them leaves an empty list, so each is handed over once.
 */
#include "web/web_application.h"

#include <utility>

namespace web {

void WebApplication::setSleepTimeout(int seconds) {
  effects_.push_back(
      {seconds == engine::kSleepTimeoutNever ? Effect::Kind::keepAwake : Effect::Kind::letSleep, {}});
}

std::vector<Effect> WebApplication::takeEffects() { return std::exchange(effects_, {}); }

}  // namespace web
