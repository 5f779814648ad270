/*
 * Follows the advert cycle with a model of its own and adds a message to `broken` wherever the
 * app's SDK calls depart from it. afterStartUp() must come first, since it sets the first deadline
 * and the first pending load. After that, afterTick() judges a single tick, while afterLoop() cuts
 * a whole wait into ticks; both rely on tick(), which moves the model between a 180 s interval in
 * real time and a 0.5 s poll in game time. The pending loads and the loaded flag carry over from
 * one tick to the next.
 */
#include "exerciser/expected_adverts.h"

#include <algorithm>

#include "app/app_host.h"

namespace exerciser {
namespace {

constexpr const char* kRule = "the adverts follow their cycle";
// What the cycle waits, as the routines hold it: the single-precision values widened.
constexpr double kInterval = static_cast<double>(180.0f);
// Both periods are exact in single precision, so widening them adds no rounding error to the
// deadlines.
constexpr double kPollPeriod = static_cast<double>(0.5f);
// How late a loop that wakes for its routines may run what is due: a real-time wait ends on its
// deadline; game time moves on by at most a frame's step in a tick.
constexpr double kOnTime = 1e-3;
constexpr double kOnTimeInGameTime = app::AppHost::kMaxGameStep + 1e-3;

// There is no default case, so a compiler's switch warning can point out a kind without a name;
// the last return covers values outside the enumerators.
const char* nameOf(AdCall::Kind kind) {
  switch (kind) {
    case AdCall::Kind::initialize:
      return "initialize";
    case AdCall::Kind::createBanner:
      return "create the banner";
    case AdCall::Kind::bannerLoad:
      return "load the banner";
    case AdCall::Kind::bannerShow:
      return "show the banner";
    case AdCall::Kind::createInterstitial:
      return "create the full-screen advert";
    case AdCall::Kind::interstitialLoad:
      return "load the full-screen advert";
    case AdCall::Kind::isLoaded:
      return "ask whether it is loaded";
    case AdCall::Kind::interstitialShow:
      return "show the full-screen advert";
  }
  return "?";
}

std::string listOf(const std::vector<AdCall>& calls) {
  std::string text;
  for (const AdCall& call : calls) text += std::string(text.empty() ? "" : ", ") + nameOf(call.kind);
  return text.empty() ? "none" : text;
}

// call.plan is the index of the planned load, and at() throws when there is none. A load asked for
// at 180 s with a delay of 2 s finishes at 182 s.
double finishOf(const LoadPlanner& loads, const AdCall& call) {
  const auto& planned = loads.planned().at(call.plan);
  return planned.askedAt + static_cast<double>(planned.load.delaySeconds);
}

}  // namespace

void ExpectedAdverts::afterStartUp(const std::vector<AdCall>& calls, const LoadPlanner& loads, double realNow,
                                   std::vector<std::string>& broken) {
  using K = AdCall::Kind;
  const std::vector<K> expected = {K::initialize, K::createBanner,       K::bannerLoad,
                                   K::bannerShow, K::createInterstitial, K::interstitialLoad};
  std::vector<K> made;
  for (const AdCall& call : calls) made.push_back(call.kind);
  // Kinds and order must match exactly. The early return also protects the fixed indexes below:
  // calls[2] is the banner's load and calls[5] the full-screen advert's.
  if (made != expected) {
    broken.push_back(std::string(kRule) + ": start-up asked the SDK to " + listOf(calls) +
                     "; it initialises it, then requests the banner, then the full-screen advert");
    return;
  }
  const auto& banner = loads.planned().at(calls[2].plan);
  // A negative time marks a banner whose load fails, which bannerIn() never reports as in.
  bannerDueAt_ = banner.load.fails ? -1.0 : finishOf(loads, calls[2]);
  pending_.push_back({finishOf(loads, calls[5]), loads.planned().at(calls[5].plan).load.fails, true});
  phase_ = Phase::interval;
  deadline_ = realNow + kInterval;
}

void ExpectedAdverts::afterTick(const std::vector<AdCall>& calls, int notLoadedYet, bool loadedBefore,
                                bool loadedAfter, double realNow, double gameNow, const LoadPlanner& loads,
                                std::vector<std::string>& broken) {
  // Lateness is not judged here: a single tick at the end of a long wait may run well past the
  // deadline.
  tick(calls, notLoadedYet, loadedBefore, loadedAfter, realNow, gameNow, false, loads, broken);
}

void ExpectedAdverts::afterLoop(const std::vector<AdCall>& calls, int notLoadedYet, double realEnd,
                                double gameEnd, const LoadPlanner& loads, std::vector<std::string>& broken) {
  int failedChecks = 0;
  for (std::size_t begin = 0; begin < calls.size();) {
    std::size_t end = begin + 1;
    // Calls with equal real and game stamps count as one tick. A load and a check at 180 s
    // followed by a check at 180.5 s make two groups.
    while (end < calls.size() && calls[end].realTime == calls[begin].realTime &&
           calls[end].gameTime == calls[begin].gameTime) {
      ++end;
    }
    const std::vector<AdCall> ofTick(calls.begin() + static_cast<std::ptrdiff_t>(begin),
                                     calls.begin() + static_cast<std::ptrdiff_t>(end));
    const int failed = static_cast<int>(std::count_if(ofTick.begin(), ofTick.end(), [](const AdCall& call) {
      return call.kind == AdCall::Kind::isLoaded && !call.loaded;
    }));
    failedChecks += failed;
    // The flag was not read between the loop's ticks, so tick() works from the model's own. The
    // log lines are known only as a total for the wait, so each tick is given its own count of
    // failed checks and the total is compared afterwards.
    tick(ofTick, failed, std::nullopt, std::nullopt, calls[begin].realTime, calls[begin].gameTime, true,
         loads, broken);
    begin = end;
  }
  if (notLoadedYet != failedChecks) {
    broken.push_back(std::string(kRule) + ": \"Todavia no\" written " + std::to_string(notLoadedYet) +
                     " times in a wait whose checks found no advert " + std::to_string(failedChecks) +
                     " times");
  }
  lastTick_ = realEnd;
  // Loads that finished after the last tick with calls are folded into the flag here. This must
  // come before the erase, which drops them.
  for (const PendingLoad& load : pending_) loaded_ = loaded_ || (!load.fails && realEnd >= load.finishesAt);
  std::erase_if(pending_, [&](const PendingLoad& load) { return realEnd >= load.finishesAt; });
  // Ticks without calls are never replayed above, so a cycle that went silent shows only here, as
  // a deadline left behind by the end of the wait.
  if (phase_ == Phase::interval && realEnd > deadline_ + kOnTime) {
    broken.push_back(std::string(kRule) + ": the interval ended at " + std::to_string(deadline_) +
                     " s and no load was asked for by " + std::to_string(realEnd) + " s");
  } else if (phase_ == Phase::poll && gameEnd > deadline_ + kOnTimeInGameTime) {
    broken.push_back(std::string(kRule) + ": a check was due at " + std::to_string(deadline_) +
                     " s of game time and none was made by " + std::to_string(gameEnd) + " s");
  }
}

void ExpectedAdverts::tick(const std::vector<AdCall>& calls, int notLoadedYet, std::optional<bool> readBefore,
                           std::optional<bool> readAfter, double realNow, double gameNow, bool onTime,
                           const LoadPlanner& loads, std::vector<std::string>& broken) {
  const bool loadedBefore = readBefore.value_or(loaded_);
  lastTick_ = realNow;
  for (PendingLoad& load : pending_) load.askedThisTick = false;
  // Loads asked for in an earlier tick whose time has come finish in this one, before or after the
  // cycle's check: the runner resumes them in the order they began to wait.
  bool advertArrives = false;
  // Gathered before the erase below removes the finished loads. A failed load finishes too but
  // brings no advert.
  for (const PendingLoad& load : pending_)
    advertArrives = advertArrives || (!load.fails && realNow >= load.finishesAt);
  // A load asked for in this tick is added only after this line, so even one without delay cannot
  // count as arrived until a later tick.
  std::erase_if(pending_, [&](const PendingLoad& load) { return realNow >= load.finishesAt; });

  const bool due =
      (phase_ == Phase::interval && realNow >= deadline_) || (phase_ == Phase::poll && gameNow >= deadline_);
  if (due && onTime && phase_ == Phase::interval && realNow > deadline_ + kOnTime) {
    broken.push_back(std::string(kRule) + ": the interval ended at " + std::to_string(deadline_) +
                     " s and its load came at " + std::to_string(realNow) + " s");
  } else if (due && onTime && phase_ == Phase::poll && gameNow > deadline_ + kOnTimeInGameTime) {
    broken.push_back(std::string(kRule) + ": a check was due at " + std::to_string(deadline_) +
                     " s of game time and came at " + std::to_string(gameNow) + " s");
  }
  std::size_t at = 0;
  // Takes the next call only if it is of the wanted kind. A call out of place is not consumed, and
  // the count at the end reports it.
  auto next = [&](AdCall::Kind kind) {
    if (at < calls.size() && calls[at].kind == kind) return &calls[at++];
    return static_cast<const AdCall*>(nullptr);
  };
  bool shown = false;
  if (due) {
    const std::string when = phase_ == Phase::interval ? "the interval ended" : "a poll period passed";
    if (phase_ == Phase::interval) {
      const AdCall* load = next(AdCall::Kind::interstitialLoad);
      if (load == nullptr) {
        broken.push_back(std::string(kRule) + ": " + when +
                         " and no new load was asked for (calls: " + listOf(calls) + ")");
        // Phase and deadline stay as they were, so the next tick is due as well.
        return;
      }
      pending_.push_back({finishOf(loads, *load), loads.planned().at(load->plan).load.fails, true});
    }
    const AdCall* check = next(AdCall::Kind::isLoaded);
    if (check == nullptr) {
      broken.push_back(std::string(kRule) + ": " + when +
                       " and the cycle made no check (calls: " + listOf(calls) + ")");
      return;
    }
    // When an advert arrives in this very tick and none was loaded before, either answer passes,
    // because the load may resume before or after the check.
    if (loadedBefore && !check->loaded) {
      broken.push_back(std::string(kRule) + ": the check found no advert although one had loaded");
    } else if (!loadedBefore && !advertArrives && check->loaded) {
      broken.push_back(std::string(kRule) + ": the check found an advert although none had loaded");
    }
    if (check->loaded) {
      if (next(AdCall::Kind::interstitialShow) == nullptr) {
        broken.push_back(std::string(kRule) + ": the check found an advert and did not show it");
      }
      if (notLoadedYet != 0)
        broken.push_back(std::string(kRule) + ": \"Todavia no\" written at a check that found an advert");
      shown = true;
      onScreen_ = true;
      phase_ = Phase::interval;
      // The next interval runs from the moment of the show, not from the old deadline: a show at
      // 183 s puts the next load at 363 s.
      deadline_ = realNow + kInterval;
    } else {
      if (notLoadedYet != 1) {
        broken.push_back(std::string(kRule) + ": a check that found no advert wrote \"Todavia no\" " +
                         std::to_string(notLoadedYet) + " times, not once");
      }
      phase_ = Phase::poll;
      // The deadline changes clocks here: polls count game time, so they stand still while game
      // time does. No new load is asked for between polls.
      deadline_ = gameNow + kPollPeriod;
    }
  } else if (notLoadedYet != 0) {
    broken.push_back(std::string(kRule) + ": \"Todavia no\" written with no check due");
  }
  // When nothing was due, `at` is still 0, so a single call is enough to break the rule.
  if (at != calls.size()) {
    broken.push_back(std::string(kRule) + ": the tick asked the SDK to " + listOf(calls) + "; the cycle " +
                     (due ? "makes one check" : "was not due"));
  }
  // The flag rises only when a load brings an advert and falls only when one is shown.
  const bool loadedAfter = readAfter.value_or((loadedBefore || advertArrives) && !shown);
  loaded_ = loadedAfter;
  // These two checks can fail only with a flag really read, since the derived value agrees with
  // them by construction. If an advert arrives in the tick that shows one, both readings pass, as
  // the new one may land after the show.
  if (!advertArrives && loadedAfter != (loadedBefore && !shown)) {
    broken.push_back(std::string(kRule) + ": the loaded flag changed with no load finishing and no show");
  } else if (advertArrives && !shown && !loadedAfter) {
    broken.push_back(std::string(kRule) + ": a load brought an advert and the flag stayed down");
  }
}

// Const, as events that take no time leave the model where it was.
void ExpectedAdverts::afterOtherEvent(const std::vector<AdCall>& calls, int notLoadedYet,
                                      std::vector<std::string>& broken) const {
  if (!calls.empty() || notLoadedYet != 0) {
    broken.push_back(std::string(kRule) + ": with no time passing the app asked the SDK to " + listOf(calls) +
                     " and wrote \"Todavia no\" " + std::to_string(notLoadedYet) + " times");
  }
}

// Measured against the last tick the model saw, not the clock, because a finished load takes
// effect only once a tick resumes it.
bool ExpectedAdverts::bannerIn() const { return bannerDueAt_ >= 0.0 && lastTick_ >= bannerDueAt_; }

}  // namespace exerciser
