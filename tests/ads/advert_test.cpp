#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/advert_timing.h"
#include "app/build_settings.h"
#include "app/game_manager.h"
#include "support/app_world.h"
#include "support/fakes.h"

class GameManagerTestAccess {
 public:
  static void start(GameManager& gm) { static_cast<engine::Behaviour&>(gm).start(); }
  static void requestBanner(GameManager& gm) { gm.RequestBanner(); }
  static void requestInterstitial(GameManager& gm) { gm.RequestInterstitial(); }
  static const auto& bannerView(const GameManager& gm) { return gm.bannerView; }
  static const auto& interstitial(const GameManager& gm) { return gm.interstitial; }
  static bool catalogueBuilt(const GameManager& gm) { return gm.listaEnemies != nullptr; }
};

namespace {

using Access = GameManagerTestAccess;

// The app with fakes around it and a form with its five drop-downs, which start-up builds the
// catalogue into.
struct AdvertsFixture : ::testing::Test, fakes::AppWorld {
  AdvertsFixture() {
    engine::SceneObject& form = scene.create("canvasEncounter");
    for (int i = 0; i < 5; ++i) form.createChild("dropdown" + std::to_string(i)).add<engine::Dropdown>();
    gm.canvasEncounter = &form;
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
  long notLoadedLines() const {
    const auto lines = application.logLines();
    return std::count(lines.begin(), lines.end(), std::string(ads::kNotLoadedYet));
  }
};

TEST_F(AdvertsFixture, StartUpInitialisesTheSdkBeforeTheCatalogueAndAsksForBothAdvertsAfterIt) {
  Access::start(gm);
  const std::vector<std::string> expected{"initialize",          "createBanner",    "buildDefaultRequest",
                                          "bannerLoad",          "bannerShow",      "createInterstitial",
                                          "buildDefaultRequest", "interstitialLoad"};
  EXPECT_EQ(ads.calls, expected);
  EXPECT_TRUE(Access::catalogueBuilt(gm));
  ASSERT_TRUE(ads.banner);
  EXPECT_EQ(ads.banner->adUnitId, app::settings::bannerAdUnitId);
  EXPECT_EQ(ads.banner->size, adsdk::AdSize::banner());
  EXPECT_EQ(ads.banner->position, adsdk::AdPosition::bottom);
  EXPECT_TRUE(ads.banner->shown) << "nothing waits for the SDK's initialisation";
  EXPECT_EQ(ads.interstitial->adUnitId, app::settings::fullScreenAdUnitId);
  EXPECT_EQ(routines.waitingCount(), 1u) << "the cycle's first interval is running";

  // The completion callback, when it comes, changes nothing.
  ASSERT_TRUE(ads.pendingInitCallback);
  ads.pendingInitCallback(adsdk::InitializationStatus{true});
  EXPECT_EQ(ads.calls.size(), expected.size());
}

TEST_F(AdvertsFixture, AFailedInitialisationEndsStartUpBeforeTheCatalogueAndTheAdverts) {
  ads.failOn = {"initialize"};
  EXPECT_THROW(Access::start(gm), std::runtime_error);
  EXPECT_EQ(application.calls, (std::vector<std::string>{"frameRate 60", "sleepTimeout -1"}));
  EXPECT_FALSE(Access::catalogueBuilt(gm));
  EXPECT_EQ(ads.calls, std::vector<std::string>{"initialize"});
}

TEST_F(AdvertsFixture, AFailedCatalogueBuildMeansNoAdvertIsEverRequested) {
  gm.canvasEncounter = nullptr;
  EXPECT_ANY_THROW(Access::start(gm));
  EXPECT_EQ(ads.calls, std::vector<std::string>{"initialize"});
  run(400);
  EXPECT_EQ(ads.calls, std::vector<std::string>{"initialize"});
}

// Whatever step of the banner request fails, the failure is dropped, what was made stays, and
// start-up goes on to the full-screen advert.
TEST_F(AdvertsFixture, BannerFailuresAreDroppedAndStartUpGoesOn) {
  const struct {
    const char* failing;
    bool bannerKept;
  } cases[] = {
      {"createBanner", false}, {"buildDefaultRequest", true}, {"bannerLoad", true}, {"bannerShow", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    engine::Scene otherScene;
    fakes::FakeAdsSdk failingSdk;
    failingSdk.failOn = {c.failing};
    GameManager app{otherScene, application, random, routines, failingSdk};
    Access::requestBanner(app);
    EXPECT_EQ(Access::bannerView(app) != nullptr, c.bannerKept);
    failingSdk.failOn.clear();
    Access::requestInterstitial(app);
    EXPECT_TRUE(Access::interstitial(app));
  }
  EXPECT_TRUE(application.logLines().empty()) << "no message, no log line";
}

TEST_F(AdvertsFixture, InterstitialRequestFailuresStartNoCycle) {
  const struct {
    const char* failing;
    bool advertKept;
  } cases[] = {{"createInterstitial", false}, {"interstitialLoad", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    ads.failOn = {c.failing};
    Access::requestInterstitial(gm);
    EXPECT_EQ(Access::interstitial(gm) != nullptr, c.advertKept);
    EXPECT_EQ(routines.waitingCount(), 0u);
  }
  ads.failOn.clear();
  const auto before = ads.calls.size();
  run(400);
  EXPECT_EQ(ads.calls.size(), before) << "nothing tries again";
}

TEST_F(AdvertsFixture, AnAdvertLoadedByTheEndOfTheIntervalIsShownAtTheFirstCheck) {
  Access::requestInterstitial(gm);
  ads.interstitial->finishLoad();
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
  Access::requestInterstitial(gm);
  run(180);
  EXPECT_EQ(ads.interstitial->loadsStarted, 2);
  EXPECT_EQ(notLoadedLines(), 1);
  run(10);
  EXPECT_EQ(notLoadedLines(), 21) << "one line every 0.5 s of game time";
  EXPECT_EQ(ads.interstitial->loadsStarted, 2) << "no load is asked for after the second";

  // Polling runs on game time, not real time.
  realTime.advance(100);
  routines.tick();
  EXPECT_EQ(notLoadedLines(), 21);
  gameTime.advance(0.5);
  routines.tick();
  EXPECT_EQ(notLoadedLines(), 22);

  // A late load is seen at the next check; the next interval begins at that show.
  ads.interstitial->finishLoad();
  run(0.5);
  EXPECT_EQ(ads.interstitial->shows, 1);
  EXPECT_EQ(notLoadedLines(), 22);
}

TEST_F(AdvertsFixture, AnErrorInsideTheCycleEndsItAndTheBannerStays) {
  Access::requestBanner(gm);
  Access::requestInterstitial(gm);
  ads.failOn = {"isLoaded"};
  run(180);
  EXPECT_EQ(routines.waitingCount(), 0u);
  ads.failOn.clear();
  ads.interstitial->finishLoad();
  run(600);
  EXPECT_EQ(ads.interstitial->shows, 0) << "nothing restarts the cycle";
  EXPECT_TRUE(ads.banner->shown);
}

}  // namespace
