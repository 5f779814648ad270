// The host that puts the app together: what it lays out, what it does with an error the app lets
// out, and how its game clock and routine runner follow the main loop.
#include "app/app_host.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "testing/fake_ads_sdk.h"
#include "testing/game_manager_access.h"
#include "testing/recording_application.h"
#include "testing/scripted_random.h"

namespace {

struct Host : ::testing::Test {
  fakes::RecordingApplication application;
  fakes::ScriptedRandom random;
  engine::ManualClock realTime;
  fakes::FakeAdsSdk ads;
  app::AppHost host{{application, random, realTime},
                    {.sdk = [this](const app::AppHost::SdkParts&) -> adsdk::AdsSdk& { return ads; }}};
};

TEST_F(Host, LaysOutTheAppsOwnSceneAndRunsNothingBeforeStart) {
  const GameManager& gm = host.game();
  ASSERT_NE(gm.canvasInicio, nullptr);
  EXPECT_TRUE(gm.canvasInicio->activeSelf());
  EXPECT_FALSE(gm.canvasEncounter->activeSelf());
  EXPECT_NE(gm.enemigo, nullptr);
  EXPECT_TRUE(application.calls.empty());
  EXPECT_TRUE(ads.calls.empty());

  host.start();
  EXPECT_EQ(application.calls.at(0), "frameRate 60");
  EXPECT_FALSE(ads.calls.empty()) << "the game manager talks to the SDK the host was given";
}

TEST_F(Host, AnErrorLetOutOfStartUpOrAnActionIsLoggedAndTheAppRunsOn) {
  ads.failOn = {"initialize"};
  host.start();
  EXPECT_EQ(application.logLines(),
            std::vector<std::string>{"start-up ended by an error: ads sdk: initialize failed"});

  host.perform([] { throw std::out_of_range("no such option"); });
  host.perform([] { throw 7; });
  bool ran = false;
  host.perform([&ran] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(application.logLines(), (std::vector<std::string>{
                                        "start-up ended by an error: ads sdk: initialize failed",
                                        "a button's action ended by an error: no such option",
                                        "a button's action ended by an error",
                                    }));
}

TEST_F(Host, AFrameMovesGameTimeOnByAtMostAThirdOfASecond) {
  const struct {
    double frame;
    double gameTime;
  } cases[] = {{1.0 / 60.0, 1.0 / 60.0}, {5.0, app::AppHost::kMaxGameStep}, {-1.0, 0.0}};
  for (const auto& c : cases) {
    const double before = host.gameTime().now();
    host.advanceFrame(c.frame);
    EXPECT_DOUBLE_EQ(host.gameTime().now() - before, c.gameTime) << "a frame of " << c.frame << " s";
  }
}

TEST_F(Host, SaysWhenTheNextRoutineIsDueOnEitherClock) {
  EXPECT_EQ(host.secondsUntilRoutineDue(), std::nullopt) << "nothing waits yet";

  host.start();  // the advert cycle's first interval: 180 s of real time
  realTime.advance(30.0);
  ASSERT_TRUE(host.secondsUntilRoutineDue());
  EXPECT_DOUBLE_EQ(*host.secondsUntilRoutineDue(), 150.0);

  // A wait on game time is due within one frame's step at the most, since game time moves only
  // as the loop turns.
  host.routines().start([]() -> engine::Routine { co_await engine::waitGameSeconds(10.0f); }());
  EXPECT_DOUBLE_EQ(*host.secondsUntilRoutineDue(), app::AppHost::kMaxGameStep);

  realTime.advance(200.0);
  EXPECT_DOUBLE_EQ(*host.secondsUntilRoutineDue(), 0.0) << "overdue is due now";
  EXPECT_EQ(host.advanceFrame(0.0), 1u) << "the interval's routine resumes";
}

}  // namespace
