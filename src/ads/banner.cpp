#include "app/build_settings.h"
#include "app/game_manager.h"

// The banner is asked for once, at start-up. Any failure is dropped: the app runs on without a
// banner, and whatever was made before the failure stays.
void GameManager::RequestBanner() {
  try {
    const adsdk::AdSize size = adsdk::AdSize::banner();
    bannerView = ads_.createBanner(app::settings::bannerAdUnitId, size, adsdk::AdPosition::bottom);
    const adsdk::AdRequest request = ads_.buildDefaultRequest();
    bannerView->loadAd(request);
    bannerView->show();
  } catch (...) {
  }
}
