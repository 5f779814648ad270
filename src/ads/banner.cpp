#include "ads/banner.h"

namespace ads {

std::shared_ptr<adsdk::BannerView> requestBanner(adsdk::AdsSdk& sdk, const std::string& adUnitId) {
  std::shared_ptr<adsdk::BannerView> bannerView;
  try {
    const adsdk::AdSize size = adsdk::AdSize::banner();
    bannerView = sdk.createBanner(adUnitId, size, adsdk::AdPosition::bottom);
    const adsdk::AdRequest request = sdk.buildDefaultRequest();
    bannerView->loadAd(request);
    bannerView->show();
  } catch (...) {
    // The app runs on without a banner, or with one that did not load or show.
  }
  return bannerView;
}

}  // namespace ads
