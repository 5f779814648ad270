// What the adverts must do, followed call by call: the start-up requests, the banner once its load
// is in, and the full-screen cycle (wait 180 s of real time, load, check every 0.5 s of game time
// until an advert is loaded, show it, wait again), worked out from the loads' plans and the clocks.
#pragma once
#include <string>
#include <vector>

#include "testing/watched_ads_sdk.h"

namespace exerciser {

using fakes::AdCall;
using fakes::LoadPlanner;

class ExpectedAdverts {
 public:
  // Start-up has run at `realNow`, making `calls`.
  void afterStartUp(const std::vector<AdCall>& calls, const LoadPlanner& loads, double realNow,
                    std::vector<std::string>& broken);
  // One tick of the routines at these clock readings, with the calls it made, the "Todavia no"
  // lines it wrote, and the advert's loaded flag before and after it.
  void afterTick(const std::vector<AdCall>& calls, int notLoadedYet, bool loadedBefore, bool loadedAfter,
                 double realNow, double gameNow, const LoadPlanner& loads, std::vector<std::string>& broken);
  // An event that is no tick: nothing of the adverts may happen.
  void afterOtherEvent(const std::vector<AdCall>& calls, int notLoadedYet,
                       std::vector<std::string>& broken) const;

  // For a driver whose SDK calls are not watched: start-up has run at `realNow`, and a tick has
  // ended at `realNow` with the full-screen advert on screen or not, as the SDK shows it.
  void afterUnwatchedStartUp(const LoadPlanner& loads, double realNow);
  void afterUnwatchedTick(double realNow, bool advertOnScreen);

  void advertClosed() { onScreen_ = false; }
  // A full-screen advert is on screen (shown and not closed since).
  bool onScreen() const { return onScreen_; }
  // The banner's load has brought its advert.
  bool bannerIn() const;

 private:
  struct PendingLoad {
    double finishesAt = 0.0;
    bool fails = false;
    bool askedThisTick = false;
  };
  enum class Phase { none, interval, poll };

  Phase phase_ = Phase::none;
  double deadline_ = 0.0;
  std::vector<PendingLoad> pending_;
  bool onScreen_ = false;
  double bannerDueAt_ = -1.0;  // real time the banner's advert arrives; below 0 when it never does
  double lastTick_ = -1.0;
};

}  // namespace exerciser
