// The advertising SDK the desktop ships: it serves built-in house adverts and never touches the
// network. Loads finish on the main loop after a short delay; a shown full-screen advert stays
// on screen until the user closes it.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "adsdk/ads_sdk.h"
#include "engine/routine.h"

namespace adsdk {

class LocalAdsSdk final : public AdsSdk {
 public:
  // How one load goes: the real-time seconds it takes, and whether it then ends without an advert.
  struct Load {
    float delaySeconds = 1.5f;
    bool fails = false;
  };

  struct Options {
    // Real-time seconds a load takes before its advert is ready.
    float loadDelaySeconds = 1.5f;
    // When set, every load ends without an advert (as with no network).
    bool loadsFail = false;
    // When set, asked once for every load, banner and full-screen alike, in the order the loads
    // are asked for; its answer stands in for the two settings above. Tests inject varied delays
    // and failures with it.
    std::function<Load()> planLoad = {};

    // The load asked for now.
    Load nextLoad() const { return planLoad ? planLoad() : Load{loadDelaySeconds, loadsFail}; }
  };

  LocalAdsSdk(engine::RoutineRunner& runner, Options options);
  explicit LocalAdsSdk(engine::RoutineRunner& runner) : LocalAdsSdk(runner, Options{}) {}
  ~LocalAdsSdk() override;

  void initialize(std::function<void(const InitializationStatus&)> onComplete) override;
  AdRequest buildDefaultRequest() override;
  std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size,
                                           AdPosition position) override;
  std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) override;

  // What the front end draws.
  struct BannerOnScreen {
    std::string text;
    AdSize size;
    AdPosition position;
  };
  // The banner once shown and loaded; none before.
  std::optional<BannerOnScreen> visibleBanner() const;
  // The full-screen advert being shown, until closeFullScreenAdvert(); none otherwise.
  std::optional<std::string> visibleFullScreenAdvert() const;
  void closeFullScreenAdvert();

 private:
  struct State;
  class Banner;
  class Interstitial;

  engine::RoutineRunner& runner_;
  Options options_;
  std::shared_ptr<State> state_;
};

}  // namespace adsdk
