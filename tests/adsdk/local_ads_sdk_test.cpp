/*
 * Tests the local SDK on hand-moved clocks, so that delays of seconds or minutes pass at once. A
 * load or an initialisation is asked for, time is moved, and the runner's tick delivers what has
 * come due. The options give either one delay for all loads or a plan for each.
 */
#include "adsdk/local_ads_sdk.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

struct LocalSdk : ::testing::Test {
  // Both clocks are declared ahead of the runner, which is built from them, since members are
  // initialised in declaration order.
  engine::ManualClock real;
  engine::ManualClock game;
  engine::RoutineRunner runner{real, game};

  // Moves real time alone; the game clock stays put, so a load that finishes here cannot have been
  // counting game time.
  void wait(double seconds) {
    real.advance(seconds);
    runner.tick();
  }
};

TEST_F(LocalSdk, InitialisationReturnsAtOnceAndCompletesOnTheMainLoop) {
  adsdk::LocalAdsSdk sdk(runner);
  bool completed = false;
  sdk.initialize([&](const adsdk::InitializationStatus& status) { completed = status.ready; });
  EXPECT_FALSE(completed);
  // No time has passed: the tick alone is enough to run the callback.
  runner.tick();
  EXPECT_TRUE(completed);
}

TEST_F(LocalSdk, ABannerIsOnScreenOnceShownAndLoaded) {
  adsdk::LocalAdsSdk sdk(runner, {.loadDelaySeconds = 1.0f});
  auto banner = sdk.createBanner("unit", adsdk::AdSize::banner(), adsdk::AdPosition::bottom);
  banner->loadAd(sdk.buildDefaultRequest());
  banner->show();
  EXPECT_FALSE(sdk.visibleBanner()) << "the load has not finished";
  wait(1.0);
  ASSERT_TRUE(sdk.visibleBanner());
  EXPECT_EQ(sdk.visibleBanner()->size, adsdk::AdSize::banner());
  EXPECT_EQ(sdk.visibleBanner()->position, adsdk::AdPosition::bottom);
  EXPECT_FALSE(sdk.visibleBanner()->text.empty());
}

TEST_F(LocalSdk, AFullScreenAdvertLoadsAfterTheDelayAndStaysShownUntilClosed) {
  adsdk::LocalAdsSdk sdk(runner, {.loadDelaySeconds = 2.0f});
  auto advert = sdk.createInterstitial("unit");
  EXPECT_FALSE(advert->isLoaded());
  EXPECT_THROW(advert->show(), std::logic_error);
  advert->loadAd(sdk.buildDefaultRequest());
  EXPECT_FALSE(advert->isLoaded()) << "a load never finishes within the call";
  wait(1.0);
  EXPECT_FALSE(advert->isLoaded());
  wait(1.0);
  EXPECT_TRUE(advert->isLoaded());

  advert->show();
  EXPECT_FALSE(advert->isLoaded()) << "showing clears the loaded flag";
  ASSERT_TRUE(sdk.visibleFullScreenAdvert());
  wait(600);
  EXPECT_TRUE(sdk.visibleFullScreenAdvert());
  sdk.closeFullScreenAdvert();
  EXPECT_FALSE(sdk.visibleFullScreenAdvert());
}

TEST_F(LocalSdk, FailingLoadsNeverSetTheFlagAndUnitIdsAreRequired) {
  adsdk::LocalAdsSdk sdk(runner, {.loadDelaySeconds = 1.0f, .loadsFail = true});
  auto advert = sdk.createInterstitial("unit");
  advert->loadAd(sdk.buildDefaultRequest());
  // Ten times the delay, so a flag still unset means that the load failed, not that it is pending.
  wait(10);
  EXPECT_FALSE(advert->isLoaded());
  EXPECT_THROW(sdk.createInterstitial(""), std::invalid_argument);
  EXPECT_THROW(sdk.createBanner("", adsdk::AdSize::banner(), adsdk::AdPosition::bottom),
               std::invalid_argument);
}

TEST_F(LocalSdk, APlanDecidesEachLoadInTurnBannerAndFullScreenAlike) {
  std::vector<adsdk::LocalAdsSdk::Load> plan = {{3.0f, false}, {1.0f, true}, {5.0f, false}};
  int asked = 0;
  // Each load takes the next entry, and at() throws std::out_of_range should a fourth be asked
  // for.
  adsdk::LocalAdsSdk sdk(runner, {.planLoad = [&] { return plan.at(static_cast<std::size_t>(asked++)); }});
  auto banner = sdk.createBanner("unit", adsdk::AdSize::banner(), adsdk::AdPosition::bottom);
  auto advert = sdk.createInterstitial("unit");
  banner->loadAd(sdk.buildDefaultRequest());  // 3 s
  banner->show();
  advert->loadAd(sdk.buildDefaultRequest());  // fails after 1 s
  EXPECT_EQ(asked, 2) << "a load is planned when it is asked for";
  // At 2 s the advert's failing load has been due for a second, while the banner's needs one more.
  wait(2.0);
  EXPECT_FALSE(advert->isLoaded());
  EXPECT_FALSE(sdk.visibleBanner());
  wait(1.0);
  EXPECT_TRUE(sdk.visibleBanner()) << "the banner's own delay";
  // Asked for at 3 s and so due at 8 s; the checks fall at 7 s and 8 s. The earlier failure does
  // not keep the same advert from loading again.
  advert->loadAd(sdk.buildDefaultRequest());  // 5 s
  wait(4.0);
  EXPECT_FALSE(advert->isLoaded());
  wait(1.0);
  EXPECT_TRUE(advert->isLoaded());
}

}  // namespace
