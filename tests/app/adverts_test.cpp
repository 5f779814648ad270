// The adverts as start-up asks for them through GameManager, with the app's ad unit ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/build_settings.h"
#include "testing/app_world.h"
#include "testing/fake_ads_sdk.h"
#include "testing/game_manager_access.h"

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
    for (double t = 0; t < seconds - 1e-9; t += step) advance(step);
  }

  bool catalogueBuilt() { return Access::listaEnemies(gm) != nullptr; }
};

TEST_F(AdvertsFixture, StartUpInitialisesTheSdkBeforeTheCatalogueAndAsksForBothAdvertsAfterIt) {
  Access::start(gm);
  const std::vector<std::string> expected{"initialize",          "createBanner",    "buildDefaultRequest",
                                          "bannerLoad",          "bannerShow",      "createInterstitial",
                                          "buildDefaultRequest", "interstitialLoad"};
  EXPECT_EQ(ads.calls, expected);
  EXPECT_TRUE(catalogueBuilt());
  ASSERT_TRUE(ads.banner);
  EXPECT_EQ(Access::bannerView(gm), ads.banner);
  EXPECT_EQ(ads.banner->adUnitId, app::settings::bannerAdUnitId);
  EXPECT_TRUE(ads.banner->shown) << "nothing waits for the SDK's initialisation";
  ASSERT_TRUE(ads.interstitial);
  EXPECT_EQ(Access::interstitial(gm), ads.interstitial);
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
  EXPECT_FALSE(catalogueBuilt());
  EXPECT_EQ(ads.calls, std::vector<std::string>{"initialize"});
}

TEST_F(AdvertsFixture, AFailedCatalogueBuildMeansNoAdvertIsEverRequested) {
  gm.canvasEncounter = nullptr;
  EXPECT_ANY_THROW(Access::start(gm));
  EXPECT_EQ(ads.calls, std::vector<std::string>{"initialize"});
  run(400);
  EXPECT_EQ(ads.calls, std::vector<std::string>{"initialize"});
}

// Whatever step of the banner request fails, bannerView holds what the SDK made, and the
// full-screen advert is still asked for.
TEST_F(AdvertsFixture, BannerFailuresAreDroppedAndTheFullScreenAdvertFollows) {
  for (const char* failing : {"createBanner", "buildDefaultRequest", "bannerLoad", "bannerShow"}) {
    SCOPED_TRACE(failing);
    engine::Scene otherScene;
    fakes::FakeAdsSdk failingSdk;
    failingSdk.failOn = {failing};
    GameManager app{otherScene, application, random, routines, failingSdk};
    Access::requestBanner(app);
    EXPECT_EQ(Access::bannerView(app), failingSdk.banner);
    failingSdk.failOn.clear();
    Access::requestInterstitial(app);
    EXPECT_TRUE(Access::interstitial(app));
  }
  EXPECT_TRUE(application.logLines().empty()) << "no message, no log line";
}

TEST_F(AdvertsFixture, TheCycleRoutinesWorkOnTheGameManagersFullScreenAdvert) {
  Access::requestInterstitial(gm);
  ASSERT_TRUE(ads.interstitial);
  routines.start(Access::mostrarAds2(gm));
  EXPECT_EQ(routines.waitingCount(), 2u) << "beside the interval that start-up began";
  routines.start(Access::mostrarAds(gm));
  EXPECT_EQ(ads.interstitial->loadsStarted, 2) << "a load-and-show routine loads at once";
  ads.interstitial->finishLoad();
  run(0.5);
  EXPECT_EQ(ads.interstitial->shows, 1);
}

}  // namespace
