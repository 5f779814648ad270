// The window at rest draws nothing: the headless front end runs the window's own loop, which
// draws only when something changed and otherwise sleeps until the next routine is due.
#include <gtest/gtest.h>

#include "headless_app.h"

namespace desktop_test {
namespace {

class Idle : public HeadlessApp {
 public:
  void SetUp() override {
    HeadlessApp::SetUp();
    app->runFor(2.0);  // the banner has loaded and shows
    ASSERT_TRUE(app->view().advertView().bannerRect().has_value());
  }
};

TEST_F(Idle, TheStartScreenAtRestDrawsNoFrame) { EXPECT_EQ(app->runFor(60.0), 0); }

TEST_F(Idle, TheResultsScreenAtRestDrawsNoFrame) {
  fillForm();
  click(buttonIn(gm().canvasEncounter, "Generate encounter"));
  ASSERT_TRUE(gm().canvasResultadosEncuentros->activeSelf());
  EXPECT_EQ(app->runFor(60.0), 0);
}

TEST_F(Idle, APressDrawsAShortRunOfFramesAtTheFrameRate) {
  const DrawnItem* about = drawn(buttonIn(gm().canvasInicio, "About us"));
  app->clickAt(about->rect.x + 5.0f, about->rect.y + 5.0f);
  const int frames = app->runFor(5.0);
  EXPECT_TRUE(gm().canvasAboutUs->activeSelf());
  EXPECT_GE(frames, 3);
  // The press, the release, the frame that shows the screen, and the frames while it settles.
  EXPECT_LE(frames, static_cast<int>(60.0 * desktop::FramePacer::kFadeSeconds) + 3 +
                        2 * desktop::FramePacer::kSettleFrames);
}

TEST_F(Idle, TheAdvertCycleStillShowsItsAdvertOnTheSecond) {
  // The interval started with the start-up; real time has run 2.5 s of it.
  const double shown = 180.0 - app->now();
  EXPECT_EQ(app->runFor(shown - 0.05), 0) << "no frames while the interval runs";
  EXPECT_FALSE(app->host().localAds().visibleFullScreenAdvert());
  const int frames = app->runFor(0.1);
  EXPECT_TRUE(app->host().localAds().visibleFullScreenAdvert()) << "shown at 180 s";
  EXPECT_GE(frames, 1);
  app->runFor(2.0);  // the next advert's load, asked for at the show, finishes
  EXPECT_EQ(app->runFor(60.0), 0) << "the shown advert at rest draws nothing either";
}

TEST_F(Idle, ACaretBlinksAtAFewFramesASecondForTenSecondsThenStaysStill) {
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  click(nthWith<engine::TextInput>(gm().canvasEncounter, 0));
  ASSERT_TRUE(app->view().sceneView().editingText());
  const int frames = app->runFor(desktop::FramePacer::kBlinkSeconds);
  EXPECT_GE(frames, 14);  // eight blinks, shown and hidden
  EXPECT_LE(frames, 20);
  EXPECT_LE(app->runFor(1.0), 1);
  EXPECT_EQ(app->runFor(30.0), 0);
  EXPECT_TRUE(app->view().sceneView().editingText()) << "the field still has the keyboard";
  app->typeText("4");
  EXPECT_GE(app->runFor(3.0), 3) << "typing sets it blinking again";
}

}  // namespace
}  // namespace desktop_test
