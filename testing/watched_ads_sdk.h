// The advertising SDK under watch: every call the app makes passes on to the local SDK and is
// noted, with the two clocks' readings at that moment, and the local SDK's loads go as a seed
// plans them. The exerciser's rules follow the advert cycle call by call from what it notes.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "adsdk/ads_sdk.h"
#include "adsdk/local_ads_sdk.h"
#include "engine/clock.h"

namespace fakes {

// Decides how each advert load goes, from a seed: most take a moment, some long enough to outlast
// an interval, a few never bring an advert. Every plan is kept.
class LoadPlanner {
 public:
  struct Planned {
    adsdk::LocalAdsSdk::Load load;
    double askedAt = 0.0;  // real time
  };

  LoadPlanner(std::uint64_t seed, const engine::Clock& realTime) : random_(seed), realTime_(realTime) {}

  adsdk::LocalAdsSdk::Load next();
  const std::vector<Planned>& planned() const { return planned_; }

 private:
  std::mt19937_64 random_;
  const engine::Clock& realTime_;
  std::vector<Planned> planned_;
};

struct AdCall {
  enum class Kind {
    initialize,
    createBanner,
    bannerLoad,
    bannerShow,
    createInterstitial,
    interstitialLoad,
    isLoaded,
    interstitialShow,
  };
  Kind kind;
  double realTime = 0.0;
  double gameTime = 0.0;
  bool loaded = false;   // what isLoaded answered
  std::size_t plan = 0;  // for a load: its place among the planner's plans
};

class WatchedAdsSdk final : public adsdk::AdsSdk {
 public:
  WatchedAdsSdk(adsdk::LocalAdsSdk& inner, const LoadPlanner& planner, const engine::Clock& realTime,
                const engine::Clock& gameTime);

  void initialize(std::function<void(const adsdk::InitializationStatus&)> onComplete) override;
  adsdk::AdRequest buildDefaultRequest() override { return inner_.buildDefaultRequest(); }
  std::shared_ptr<adsdk::BannerView> createBanner(const std::string& adUnitId, adsdk::AdSize size,
                                                  adsdk::AdPosition position) override;
  std::shared_ptr<adsdk::InterstitialAd> createInterstitial(const std::string& adUnitId) override;

  // The calls since the last take.
  std::vector<AdCall> take() { return std::exchange(calls_, {}); }

  // The full-screen advert's loaded flag, read past the watch so that reading it is no call of
  // the app's; false before the advert exists.
  bool advertLoaded() const;

 private:
  class Banner;
  class Interstitial;
  void note(AdCall::Kind kind, bool loaded = false, std::size_t plan = 0);

  adsdk::LocalAdsSdk& inner_;
  const LoadPlanner& planner_;
  const engine::Clock& realTime_;
  const engine::Clock& gameTime_;
  std::shared_ptr<adsdk::InterstitialAd> innerInterstitial_;
  std::vector<AdCall> calls_;
};

}  // namespace fakes
