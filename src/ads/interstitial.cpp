#include "ads/interstitial.h"

#include <stdexcept>

#include "ads/advert_timing.h"

namespace ads {

engine::Routine waitForNextAdvert(FullScreenCycle cycle) {
  co_await engine::waitRealSeconds(kInterval);
  cycle.routines.start(loadAndShowAdvert(cycle));
}

// The next interval is started in the step that shows, so it counts from the show.
engine::Routine loadAndShowAdvert(FullScreenCycle cycle) {
  if (!cycle.interstitial) throw std::logic_error("there is no full-screen advert to load");
  cycle.interstitial->loadAd(cycle.sdk.buildDefaultRequest());
  for (;;) {
    if (cycle.interstitial->isLoaded()) {
      cycle.interstitial->show();
      cycle.routines.start(waitForNextAdvert(cycle));
      co_return;
    }
    cycle.application.log(kNotLoadedYet);
    co_await engine::waitGameSeconds(kPollPeriod);
  }
}

std::shared_ptr<adsdk::InterstitialAd> requestInterstitial(adsdk::AdsSdk& sdk, const std::string& adUnitId,
                                                           engine::RoutineRunner& routines,
                                                           engine::Application& application) {
  std::shared_ptr<adsdk::InterstitialAd> interstitial;
  try {
    interstitial = sdk.createInterstitial(adUnitId);
    const adsdk::AdRequest request = sdk.buildDefaultRequest();
    interstitial->loadAd(request);
    routines.start(waitForNextAdvert({interstitial, sdk, routines, application}));
  } catch (...) {
    // No cycle runs in this run of the app, and nothing tries again.
  }
  return interstitial;
}

}  // namespace ads
