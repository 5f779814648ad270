/*
 * Sits between the app and the local SDK: calls are forwarded, most of them noted with both
 * clocks' readings, and the advert objects handed out are wrappers that note into the same log. A
 * load's entry also carries the index of its plan, which holds only when the local SDK asks this
 * same planner during loadAd.
 */
#include "testing/watched_ads_sdk.h"

namespace fakes {

// Each load takes three draws in a fixed order, so the seed settles the whole sequence of plans. A
// kind of 0.9 with a second draw of 0.5, say, gives 5 + 55 * 0.5 = 32.5 seconds.
adsdk::LocalAdsSdk::Load LoadPlanner::next() {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const float kind = unit(random_);
  float delay = 0.0f;
  if (kind < 0.4f) {
    delay = 0.5f * unit(random_);  // at once, or within the next frames
  } else if (kind < 0.8f) {
    delay = 0.5f + 4.5f * unit(random_);
  } else if (kind < 0.95f) {
    delay = 5.0f + 55.0f * unit(random_);
  } else {
    delay = 60.0f + 340.0f * unit(random_);  // longer than an interval
  }
  // Drawn apart from the delay, so a load of any length can fail.
  const bool fails = unit(random_) < 0.08f;
  const adsdk::LocalAdsSdk::Load load{delay, fails};
  planned_.push_back({load, realTime_.now()});
  return load;
}

class WatchedAdsSdk::Banner final : public adsdk::BannerView {
 public:
  Banner(WatchedAdsSdk& sdk, std::shared_ptr<adsdk::BannerView> inner)
      : sdk_(sdk), inner_(std::move(inner)) {}
  void loadAd(const adsdk::AdRequest& request) override {
    inner_->loadAd(request);
    // The plan is added while the inner loadAd runs, so the last index is this load's only after
    // that call.
    sdk_.note(AdCall::Kind::bannerLoad, false, sdk_.planner_.planned().size() - 1);
  }
  void show() override {
    sdk_.note(AdCall::Kind::bannerShow);
    inner_->show();
  }

 private:
  // The wrapper notes through this reference, so it must not be used once the WatchedAdsSdk is
  // gone.
  WatchedAdsSdk& sdk_;
  std::shared_ptr<adsdk::BannerView> inner_;
};

class WatchedAdsSdk::Interstitial final : public adsdk::InterstitialAd {
 public:
  Interstitial(WatchedAdsSdk& sdk, std::shared_ptr<adsdk::InterstitialAd> inner)
      : sdk_(sdk), inner_(std::move(inner)) {}
  void loadAd(const adsdk::AdRequest& request) override {
    inner_->loadAd(request);
    sdk_.note(AdCall::Kind::interstitialLoad, false, sdk_.planner_.planned().size() - 1);
  }
  bool isLoaded() const override {
    const bool loaded = inner_->isLoaded();
    sdk_.note(AdCall::Kind::isLoaded, loaded);
    return loaded;
  }
  void show() override {
    // Noted first, so a show that throws because nothing is loaded still leaves its entry.
    sdk_.note(AdCall::Kind::interstitialShow);
    inner_->show();
  }

 private:
  WatchedAdsSdk& sdk_;
  std::shared_ptr<adsdk::InterstitialAd> inner_;
};

WatchedAdsSdk::WatchedAdsSdk(adsdk::LocalAdsSdk& inner, const LoadPlanner& planner,
                             const engine::Clock& realTime, const engine::Clock& gameTime)
    : inner_(inner), planner_(planner), realTime_(realTime), gameTime_(gameTime) {}

void WatchedAdsSdk::initialize(std::function<void(const adsdk::InitializationStatus&)> onComplete) {
  note(AdCall::Kind::initialize);
  inner_.initialize(std::move(onComplete));
}

std::shared_ptr<adsdk::BannerView> WatchedAdsSdk::createBanner(const std::string& adUnitId,
                                                               adsdk::AdSize size,
                                                               adsdk::AdPosition position) {
  note(AdCall::Kind::createBanner);
  return std::make_shared<Banner>(*this, inner_.createBanner(adUnitId, size, position));
}

std::shared_ptr<adsdk::InterstitialAd> WatchedAdsSdk::createInterstitial(const std::string& adUnitId) {
  note(AdCall::Kind::createInterstitial);
  // A later call replaces this pointer, so advertLoaded() follows the newest advert while earlier
  // wrappers keep their own.
  innerInterstitial_ = inner_.createInterstitial(adUnitId);
  return std::make_shared<Interstitial>(*this, innerInterstitial_);
}

bool WatchedAdsSdk::advertLoaded() const { return innerInterstitial_ && innerInterstitial_->isLoaded(); }

void WatchedAdsSdk::note(AdCall::Kind kind, bool loaded, std::size_t plan) {
  calls_.push_back({kind, realTime_.now(), gameTime_.now(), loaded, plan});
}

}  // namespace fakes
