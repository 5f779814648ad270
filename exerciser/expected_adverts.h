// What the adverts must do, followed call by call: the start-up requests, the banner once its load
// is in, and the full-screen cycle (wait 180 s of real time, load, check every 0.5 s of game time
// until an advert is loaded, show it, wait again), worked out from the loads' plans and the clocks.
#pragma once
#include <optional>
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

  // For a driver whose own loop ticks the routines whenever one comes due (the front end's): one
  // wait has run to `realEnd` and `gameEnd`, making `calls` in however many ticks. The calls of
  // one tick share its clock readings, so each tick is followed as above; and what came due must
  // have come on time, within a frame of its deadline, before the wait ended.
  void afterLoop(const std::vector<AdCall>& calls, int notLoadedYet, double realEnd, double gameEnd,
                 const LoadPlanner& loads, std::vector<std::string>& broken);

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
  // One tick; the loaded flag before and after it, when the driver reads it, else as expected.
  // `onTime` holds what is due to its deadline.
  void tick(const std::vector<AdCall>& calls, int notLoadedYet, std::optional<bool> loadedBefore,
            std::optional<bool> loadedAfter, double realNow, double gameNow, bool onTime,
            const LoadPlanner& loads, std::vector<std::string>& broken);

  Phase phase_ = Phase::none;
  double deadline_ = 0.0;
  std::vector<PendingLoad> pending_;
  bool onScreen_ = false;
  bool loaded_ = false;        // the full-screen advert's loaded flag, as the loads and shows leave it
  double bannerDueAt_ = -1.0;  // real time the banner's advert arrives; below 0 when it never does
  double lastTick_ = -1.0;
};

}  // namespace exerciser
