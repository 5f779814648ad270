// Stand-ins for the engine's collaborators, for tests that drive GameManager headless.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "adsdk/ads_sdk.h"
#include "engine/application.h"
#include "engine/random.h"

namespace fakes {

// Records every call as one line: "frameRate 60", "sleepTimeout -1", "openUrl <address>",
// "quit", "log <line>". `failOn` makes the call whose line starts with it throw.
class RecordingApplication final : public engine::Application {
 public:
  std::vector<std::string> calls;
  std::string failOn;

  void setTargetFrameRate(int fps) override { record("frameRate " + std::to_string(fps)); }
  void setSleepTimeout(int seconds) override { record("sleepTimeout " + std::to_string(seconds)); }
  void openUrl(std::string_view address) override { record("openUrl " + std::string(address)); }
  void quit() override { record("quit"); }
  void log(std::string_view line) override { record("log " + std::string(line)); }

  std::vector<std::string> logLines() const {
    std::vector<std::string> lines;
    for (const auto& c : calls)
      if (c.rfind("log ", 0) == 0) lines.push_back(c.substr(4));
    return lines;
  }

 private:
  void record(std::string line) {
    const bool fail = !failOn.empty() && line.rfind(failOn, 0) == 0;
    calls.push_back(std::move(line));
    if (fail) throw std::runtime_error("application call failed: " + calls.back());
  }
};

// Returns the scripted values in order, one per draw, and records each range asked for.
// A draw beyond the script, or a scripted value outside its range, is a test error.
class ScriptedRandom final : public engine::Random {
 public:
  struct Draw {
    int min;
    int maxExclusive;
  };

  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<int> values) : script(values.begin(), values.end()) {}

  std::deque<int> script;
  std::vector<Draw> draws;
  // When set, used once the script is empty (e.g. a real generator for benchmarks).
  std::function<int(int, int)> fallback;

  void push(std::initializer_list<int> values) { script.insert(script.end(), values); }

  int range(int min, int maxExclusive) override {
    draws.push_back({min, maxExclusive});
    if (script.empty()) {
      if (fallback) return fallback(min, maxExclusive);
      throw std::logic_error("ScriptedRandom: no scripted value left for a draw");
    }
    const int value = script.front();
    script.pop_front();
    if (value < min || value >= maxExclusive)
      throw std::logic_error("ScriptedRandom: scripted " + std::to_string(value) + " is outside [" +
                             std::to_string(min) + ", " + std::to_string(maxExclusive) + ")");
    return value;
  }
};

// An advertising SDK that records calls and throws on demand. `failOn` names the calls that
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
