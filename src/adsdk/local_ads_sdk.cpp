/*
 * Serves adverts without a network by turning each load into a routine on the main loop: the
 * routine waits out the load's delay in real time, then takes the next house advert and marks it
 * as loaded. The SDK, its banners and its full-screen adverts all work on one shared State, which
 * the visible...() methods read for the front end. Nothing becomes loaded unless the runner is
 * ticked, and an advert must be loaded before a full-screen show() succeeds.
 */
#include "adsdk/local_ads_sdk.h"

#include <array>
#include <atomic>
#include <stdexcept>

namespace adsdk {
namespace {

// The house adverts the local SDK serves, in turn.
constexpr std::array<const char*, 3> kHouseAdverts = {
    "Plan every fight in seconds: the encounter builder is free.",
    "Tip: narrow the creatures by planet to keep a campaign's world consistent.",
    "Tip: 'Generate again' keeps your party and draws a fresh encounter.",
};

}  // namespace

struct LocalAdsSdk::State {
  std::size_t nextAdvert = 0;
  bool bannerShown = false;
  bool bannerLoaded = false;
  std::string bannerText;
  AdSize bannerSize;
  AdPosition bannerPosition = AdPosition::bottom;
  std::optional<std::string> fullScreen;

  // Banner and full-screen loads share this counter: four successful loads in a row take entries
  // 0, 1, 2 and 0 again.
  std::string takeAdvert() { return kHouseAdverts[nextAdvert++ % kHouseAdverts.size()]; }
};

// An advert refers to the main loop that finishes its loads and shares the SDK's state, so it
// does not depend on the SDK object itself.
class LocalAdsSdk::Banner final : public BannerView {
 public:
  Banner(engine::RoutineRunner& runner, Options options, std::shared_ptr<State> state)
      : runner_(runner), options_(options), state_(std::move(state)) {}
  void loadAd(const AdRequest&) override { runner_.start(finishLoad(state_, options_.nextLoad())); }
  void show() override { state_->bannerShown = true; }

 private:
  // Static, with the state passed by value, so the waiting routine keeps what it needs even when
  // the banner is destroyed before the load ends.
  static engine::Routine finishLoad(std::shared_ptr<State> state, Load load) {
    co_await engine::waitRealSeconds(load.delaySeconds);
    // A failed load leaves the earlier text and flag alone and uses up no house advert, so a
    // banner that had loaded stays visible.
    if (load.fails) co_return;
    state->bannerText = state->takeAdvert();
    state->bannerLoaded = true;
  }

  engine::RoutineRunner& runner_;
  const Options options_;
  std::shared_ptr<State> state_;
};

class LocalAdsSdk::Interstitial final : public InterstitialAd {
 public:
  Interstitial(engine::RoutineRunner& runner, Options options, std::shared_ptr<State> state)
      : runner_(runner), options_(options), state_(std::move(state)), slot_(std::make_shared<Slot>()) {}

  void loadAd(const AdRequest&) override { runner_.start(finishLoad(state_, slot_, options_.nextLoad())); }
  bool isLoaded() const override { return slot_->loaded.load(); }
  void show() override {
    // Tests and clears the flag in one step, so one load pays for one show; a second show()
    // without a new load throws.
    if (!slot_->loaded.exchange(false)) throw std::logic_error("no full-screen advert is loaded");
    state_->fullScreen = slot_->advert;
  }

 private:
  // The loaded flag may be set from wherever a load finishes, so it is atomic.
  struct Slot {
    std::atomic<bool> loaded{false};
    std::string advert;
  };

  static engine::Routine finishLoad(std::shared_ptr<State> state, std::shared_ptr<Slot> slot, Load load) {
    co_await engine::waitRealSeconds(load.delaySeconds);
    if (load.fails) co_return;
    // The text is written before the flag is set, so whoever sees the flag set also finds the
    // finished text.
    slot->advert = state->takeAdvert();
    slot->loaded.store(true);
  }

  engine::RoutineRunner& runner_;
  const Options options_;
  std::shared_ptr<State> state_;
  // Belongs to this advert but is shared with its pending loads, which may end after the advert is
  // gone.
  std::shared_ptr<Slot> slot_;
};

LocalAdsSdk::LocalAdsSdk(engine::RoutineRunner& runner, Options options)
    : runner_(runner), options_(options), state_(std::make_shared<State>()) {}

LocalAdsSdk::~LocalAdsSdk() = default;

namespace {
engine::Routine completeInitialization(std::function<void(const InitializationStatus&)> onComplete) {
  co_await engine::waitRealSeconds(0.0f);
  // An empty std::function would throw when called, so a caller without a callback is passed over.
  if (onComplete) onComplete(InitializationStatus{true});
}
}  // namespace

void LocalAdsSdk::initialize(std::function<void(const InitializationStatus&)> onComplete) {
  runner_.start(completeInitialization(std::move(onComplete)));
}

AdRequest LocalAdsSdk::buildDefaultRequest() { return AdRequest{}; }

std::shared_ptr<BannerView> LocalAdsSdk::createBanner(const std::string& adUnitId, AdSize size,
                                                      AdPosition position) {
  // Checked before the state is touched, so a refused request leaves the present size and position
  // as they were.
  if (adUnitId.empty()) throw std::invalid_argument("a banner needs an ad unit id");
  state_->bannerSize = size;
  state_->bannerPosition = position;
  return std::make_shared<Banner>(runner_, options_, state_);
}

std::shared_ptr<InterstitialAd> LocalAdsSdk::createInterstitial(const std::string& adUnitId) {
  if (adUnitId.empty()) throw std::invalid_argument("a full-screen advert needs an ad unit id");
  return std::make_shared<Interstitial>(runner_, options_, state_);
}

std::optional<LocalAdsSdk::BannerOnScreen> LocalAdsSdk::visibleBanner() const {
  // Both flags are needed: ads::requestBanner() calls show() right after loadAd(), while the text
  // is still to come.
  if (!state_->bannerShown || !state_->bannerLoaded) return std::nullopt;
  return BannerOnScreen{state_->bannerText, state_->bannerSize, state_->bannerPosition};
}

std::optional<std::string> LocalAdsSdk::visibleFullScreenAdvert() const { return state_->fullScreen; }

void LocalAdsSdk::closeFullScreenAdvert() { state_->fullScreen.reset(); }

}  // namespace adsdk
