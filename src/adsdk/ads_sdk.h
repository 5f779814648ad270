// The advertising SDK as the app sees it. Every operation reports a failure by throwing.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace adsdk {

// What initialisation reports to its completion callback.
struct InitializationStatus {
  bool ready = false;
};

// An advert request; the default one has nothing set on it.
struct AdRequest {
  std::string keywords;
};

struct AdSize {
  int width = 0;
  int height = 0;
  // The SDK's standard banner, 320 by 50 in its own units.
  static constexpr AdSize banner() { return {320, 50}; }
  friend bool operator==(const AdSize&, const AdSize&) = default;
};

enum class AdPosition { top, bottom };

class BannerView {
 public:
  virtual ~BannerView() = default;
  // Starts loading and returns without waiting for the advert.
  virtual void loadAd(const AdRequest& request) = 0;
  // Makes the banner visible at its position.
  virtual void show() = 0;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  // Starts loading and returns at once; a load that finishes with an advert sets the loaded flag.
  virtual void loadAd(const AdRequest& request) = 0;
  // The loaded flag, read without any other effect.
  virtual bool isLoaded() const = 0;
  // Clears the loaded flag, then shows the loaded advert over the whole screen.
  virtual void show() = 0;
};

class AdsSdk {
 public:
  virtual ~AdsSdk() = default;
  // Returns at once; may call `onComplete` later, from any thread.
  virtual void initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
  virtual AdRequest buildDefaultRequest() = 0;
  virtual std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size,
                                                   AdPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) = 0;
};

}  // namespace adsdk
