#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/banner.h"
#include "ads/interstitial.h"
#include "engine/clock.h"
#include "engine/routine.h"
#include "testing/fake_ads_sdk.h"
#include "testing/recording_application.h"

namespace {

constexpr const char* kBannerId = "test-banner";
constexpr const char* kFullScreenId = "test-full-screen";

// The SDK and the services the adverts use, faked, with manual real and game clocks and their
// routine runner; what the app would keep of the adverts is kept here.
struct Adverts {
  fakes::RecordingApplication application;
  engine::ManualClock realTime;
  engine::ManualClock gameTime;
  engine::RoutineRunner routines{realTime, gameTime};
  fakes::FakeAdsSdk ads;
  std::shared_ptr<adsdk::BannerView> bannerView;
  std::shared_ptr<adsdk::InterstitialAd> interstitial;

  void requestBanner() { bannerView = ads::requestBanner(ads, kBannerId); }
  void requestInterstitial() {
    interstitial = ads::requestInterstitial(ads, kFullScreenId, routines, application);
  }

  // Moves both clocks on in frames of `step` seconds, ticking the routine runner after each.
  void run(double seconds, double step = 0.5) {
    for (double t = 0; t < seconds - 1e-9; t += step) {
      realTime.advance(step);
      gameTime.advance(step);
      routines.tick();
    }
  }

  long count(const std::string& call) const { return std::count(ads.calls.begin(), ads.calls.end(), call); }
  // The line as the log shows it, written out here so that a change to the text is seen.
  long notLoadedLines() const {
    const auto lines = application.logLines();
    return std::count(lines.begin(), lines.end(), std::string("Todavia no"));
  }
};

struct AdvertsFixture : ::testing::Test, Adverts {};

TEST_F(AdvertsFixture, TheBannerIsAStandardOneAtTheBottomShownWithoutWaitingForItsLoad) {
  requestBanner();
  EXPECT_EQ(ads.calls,
            (std::vector<std::string>{"createBanner", "buildDefaultRequest", "bannerLoad", "bannerShow"}));
  ASSERT_TRUE(ads.banner);
  EXPECT_EQ(bannerView, ads.banner);
  EXPECT_EQ(ads.banner->adUnitId, kBannerId);
  EXPECT_EQ(ads.banner->size, adsdk::AdSize::banner());
  EXPECT_EQ(ads.banner->position, adsdk::AdPosition::bottom);
  EXPECT_TRUE(ads.banner->shown);
}

// Whatever step of the banner request fails, the failure is dropped and what was made stays.
TEST_F(AdvertsFixture, BannerFailuresAreDroppedAndWhatWasMadeStays) {
  const struct {
    const char* failing;
    bool bannerKept;
  } cases[] = {
      {"createBanner", false}, {"buildDefaultRequest", true}, {"bannerLoad", true}, {"bannerShow", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    ads.failOn = {c.failing};
    EXPECT_NO_THROW(requestBanner());
    EXPECT_EQ(bannerView != nullptr, c.bannerKept);
  }
  EXPECT_TRUE(application.logLines().empty()) << "no message, no log line";
}

TEST_F(AdvertsFixture, TheFullScreenAdvertIsCreatedAndLoadedAndItsFirstIntervalBegins) {
  requestInterstitial();
  EXPECT_EQ(ads.calls,
            (std::vector<std::string>{"createInterstitial", "buildDefaultRequest", "interstitialLoad"}));
  ASSERT_TRUE(ads.interstitial);
  EXPECT_EQ(interstitial, ads.interstitial);
  EXPECT_EQ(ads.interstitial->adUnitId, kFullScreenId);
  EXPECT_EQ(routines.waitingCount(), 1u) << "the cycle's first interval is running";
}

TEST_F(AdvertsFixture, InterstitialRequestFailuresStartNoCycle) {
  const struct {
    const char* failing;
    bool advertKept;
  } cases[] = {{"createInterstitial", false}, {"interstitialLoad", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    ads.failOn = {c.failing};
    EXPECT_NO_THROW(requestInterstitial());
    EXPECT_EQ(interstitial != nullptr, c.advertKept);
    EXPECT_EQ(routines.waitingCount(), 0u);
  }
  ads.failOn.clear();
  const auto before = ads.calls.size();
  run(400);
  EXPECT_EQ(ads.calls.size(), before) << "nothing tries again";
}

TEST_F(AdvertsFixture, AnAdvertLoadedByTheEndOfTheIntervalIsShownAtTheFirstCheck) {
  requestInterstitial();
  ads.interstitial->finishLoad();
  gameTime.advance(600);
  routines.tick();
  EXPECT_EQ(ads.interstitial->loadsStarted, 1) << "the interval runs on real time, not game time";
  run(179.5);
  EXPECT_EQ(ads.interstitial->shows, 0);
  EXPECT_EQ(ads.interstitial->loadsStarted, 1);
  run(0.5);
  EXPECT_EQ(ads.interstitial->loadsStarted, 2) << "the interval's first step asks for a new load";
  EXPECT_EQ(ads.interstitial->shows, 1) << "and shows the loaded advert in that same step";
  EXPECT_EQ(notLoadedLines(), 0);

  // The load asked for in the showing step finishes later: the next interval shows at once too.
  ads.interstitial->finishLoad();
  run(179.5);
  EXPECT_EQ(ads.interstitial->shows, 1) << "the next interval counts from the show";
  run(0.5);
  EXPECT_EQ(ads.interstitial->shows, 2);
  EXPECT_EQ(notLoadedLines(), 0);
}

TEST_F(AdvertsFixture, WhenNoAdvertEverLoadsTheCyclePollsForEverWithoutNewLoads) {
  requestInterstitial();
  run(180);
  EXPECT_EQ(ads.interstitial->loadsStarted, 2);
  EXPECT_EQ(notLoadedLines(), 1);
  run(10);
  EXPECT_EQ(notLoadedLines(), 21) << "one line every 0.5 s of game time";
  EXPECT_EQ(ads.interstitial->loadsStarted, 2) << "no load is asked for after the second";
  run(600);
  EXPECT_EQ(notLoadedLines(), 21 + 1200);
  EXPECT_EQ(ads.interstitial->loadsStarted, 2) << "nor later: the polling goes on without end";

  // Polling runs on game time, not real time.
  realTime.advance(100);
  routines.tick();
  EXPECT_EQ(notLoadedLines(), 1221);
  gameTime.advance(0.5);
  routines.tick();
  EXPECT_EQ(notLoadedLines(), 1222);

  // A late load is seen at the next check; the next interval begins at that show.
  ads.interstitial->finishLoad();
  run(0.5);
  EXPECT_EQ(ads.interstitial->shows, 1);
  EXPECT_EQ(notLoadedLines(), 1222);
  ads.interstitial->finishLoad();
  run(179.5);
  EXPECT_EQ(ads.interstitial->shows, 1) << "two shows are at least 180 s of real time apart";
  run(0.5);
  EXPECT_EQ(ads.interstitial->shows, 2);
}

// Whichever call of the SDK fails inside the cycle, with an advert loaded and ready to show.
TEST(AdvertCycle, AnErrorInsideTheCycleEndsItAndTheBannerStays) {
  for (const char* failing : {"buildDefaultRequest", "interstitialLoad", "isLoaded", "interstitialShow"}) {
    SCOPED_TRACE(failing);
    Adverts a;
    a.requestBanner();
    a.requestInterstitial();
    a.ads.interstitial->finishLoad();
    a.ads.failOn = {failing};
    a.run(180);
    EXPECT_EQ(a.routines.waitingCount(), 0u);
    a.ads.failOn.clear();
    a.ads.interstitial->finishLoad();
    a.run(600);
    EXPECT_EQ(a.ads.interstitial->shows, 0) << "nothing restarts the cycle";
    EXPECT_TRUE(a.ads.banner->shown);
  }
}

TEST_F(AdvertsFixture, ACycleWithoutAnAdvertEndsAtItsFirstStep) {
  routines.start(ads::loadAndShowAdvert({nullptr, ads, routines, application}));
  EXPECT_EQ(routines.waitingCount(), 0u);
  EXPECT_TRUE(ads.calls.empty());
}

}  // namespace
