// An advertising SDK that stands in for the real one in tests: it serves nothing, records what
// the app asks of it, and fails where a test says.
#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "adsdk/ads_sdk.h"

namespace fakes {

// Records calls and throws on demand. `failOn` names the calls that
// throw: "initialize", "buildDefaultRequest", "createBanner", "bannerLoad", "bannerShow",
// "createInterstitial", "interstitialLoad", "isLoaded", "interstitialShow".
class FakeAdsSdk final : public adsdk::AdsSdk {
 public:
  mutable std::vector<std::string> calls;  // isLoaded() is const and is recorded too
  std::vector<std::string> failOn;
  std::function<void(const adsdk::InitializationStatus&)> pendingInitCallback;

  struct Banner final : adsdk::BannerView {
    FakeAdsSdk& sdk;
    std::string adUnitId;
    adsdk::AdSize size;
    adsdk::AdPosition position;
    bool shown = false;
    Banner(FakeAdsSdk& s, std::string id, adsdk::AdSize sz, adsdk::AdPosition pos)
        : sdk(s), adUnitId(std::move(id)), size(sz), position(pos) {}
    void loadAd(const adsdk::AdRequest&) override { sdk.call("bannerLoad"); }
    void show() override {
      sdk.call("bannerShow");
      shown = true;
    }
  };

  struct Interstitial final : adsdk::InterstitialAd {
    FakeAdsSdk& sdk;
    std::string adUnitId;
    bool loaded = false;
    int loadsStarted = 0;
    int shows = 0;
    Interstitial(FakeAdsSdk& s, std::string id) : sdk(s), adUnitId(std::move(id)) {}
    void loadAd(const adsdk::AdRequest&) override {
      sdk.call("interstitialLoad");
      ++loadsStarted;
    }
    bool isLoaded() const override {
      sdk.call("isLoaded");
      return loaded;
    }
    void show() override {
      sdk.call("interstitialShow");
      loaded = false;
      ++shows;
    }
    // What the SDK does when a load finishes with an advert.
    void finishLoad() { loaded = true; }
  };

  std::shared_ptr<Banner> banner;
  std::shared_ptr<Interstitial> interstitial;

  void initialize(std::function<void(const adsdk::InitializationStatus&)> onComplete) override {
    call("initialize");
    pendingInitCallback = std::move(onComplete);
  }
  adsdk::AdRequest buildDefaultRequest() override {
    call("buildDefaultRequest");
    return {};
  }
  std::shared_ptr<adsdk::BannerView> createBanner(const std::string& adUnitId, adsdk::AdSize size,
                                                  adsdk::AdPosition position) override {
    call("createBanner");
    banner = std::make_shared<Banner>(*this, adUnitId, size, position);
    return banner;
  }
  std::shared_ptr<adsdk::InterstitialAd> createInterstitial(const std::string& adUnitId) override {
    call("createInterstitial");
    interstitial = std::make_shared<Interstitial>(*this, adUnitId);
    return interstitial;
  }

  void call(const std::string& name) const {
    calls.push_back(name);
    for (const auto& f : failOn)
      if (f == name) throw std::runtime_error("ads sdk: " + name + " failed");
  }
};

}  // namespace fakes
