#include "ads/advert_timing.h"
#include "app/build_settings.h"
#include "app/game_manager.h"

// Creates the full-screen advert, asks for a first one and starts the cycle. A failure here is
// dropped, and then no cycle runs in this run of the app.
void GameManager::RequestInterstitial() {
  try {
    interstitial = ads_.createInterstitial(app::settings::fullScreenAdUnitId);
    const adsdk::AdRequest request = ads_.buildDefaultRequest();
    interstitial->loadAd(request);
    routines_.start(mostrarAds2());
  } catch (...) {
  }
}

// One interval: wait, then hand over to a load-and-show routine.
engine::Routine GameManager::mostrarAds2() {
  co_await engine::waitRealSeconds(ads::kInterval);
  routines_.start(mostrarAds());
}

// Loads once, then checks until an advert is there; the next interval counts from the show.
// Nothing here catches: an error ends the routine and with it the cycle.
engine::Routine GameManager::mostrarAds() {
  interstitial->loadAd(ads_.buildDefaultRequest());
  for (;;) {
    if (interstitial->isLoaded()) {
      interstitial->show();
      routines_.start(mostrarAds2());
      co_return;
    }
    application_.log(ads::kNotLoadedYet);
    co_await engine::waitGameSeconds(ads::kPollPeriod);
  }
}
