// The advertising members: the ad unit ids are the app's build settings.
#include "ads/banner.h"
#include "ads/interstitial.h"
#include "app/build_settings.h"
#include "app/game_manager.h"

void GameManager::RequestBanner() { bannerView = ads::requestBanner(ads_, app::settings::bannerAdUnitId); }

void GameManager::RequestInterstitial() {
  interstitial = ads::requestInterstitial(ads_, app::settings::fullScreenAdUnitId, routines_, application_);
}

// Copies the `interstitial` pointer as it is now, so RequestInterstitial() has to come first: with
// a null pointer the interval still runs, and the load after it throws.
engine::Routine GameManager::mostrarAds2() {
  return ads::waitForNextAdvert({interstitial, ads_, routines_, application_});
}

engine::Routine GameManager::mostrarAds() {
  return ads::loadAndShowAdvert({interstitial, ads_, routines_, application_});
}
