// The window presents a frame only when its picture differs from the one on screen. Most frames
// drawn after input show just what the frame before showed, and rasterising is most of a frame's
// cost; the frames drawn after a change are the few ImGui needs to show all of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_app.h"

namespace desktop_test {
namespace {

class Presenting : public HeadlessApp {
 public:
  void SetUp() override {
    open(options(true));
    app->runFor(2.0);  // the banner has loaded and shows
    ASSERT_TRUE(app->view().advertView().bannerRect().has_value());
  }

  // Where the start screen shows nothing: below its last button.
  std::pair<float, float> emptySpot() {
    const ScreenRect quit = drawn(buttonIn(gm().canvasInicio, "Quit"))->rect;
    return {quit.x + quit.width / 2.0f, (quit.y + quit.height + sceneArea().height) / 2.0f};
  }

  // After the frames the window drew by itself, more frames show nothing new. They let no time
  // pass, or a caret's blinking would show.
  void expectSettled(const std::string& after) {
    settle();
    const int presented = app->framesPresented();
    for (int i = 0; i < 15; ++i) app->frame(0.0);
    EXPECT_EQ(app->framesPresented(), presented) << "the window stopped drawing too soon after " << after;
  }
};

TEST_F(Presenting, AFrameThatShowsWhatIsOnScreenIsNotPresented) {
  const auto [x, y] = emptySpot();
  const int before = app->framesPresented();
  app->movePointer(x, y);
  EXPECT_GE(app->runFor(1.0), 1) << "the move is taken in a frame";
  app->movePointer(x + 20.0f, y + 10.0f);
  app->runFor(1.0);
  EXPECT_EQ(app->framesPresented(), before) << "moves over empty space change no pixel";

  // Onto a button, which lights up: that frame is presented, and the ones after it are not.
  const ScreenRect about = drawn(buttonIn(gm().canvasInicio, "About us"))->rect;
  app->movePointer(about.x + 10.0f, about.y + about.height / 2.0f);
  EXPECT_GE(app->runFor(1.0), 2);
  EXPECT_EQ(app->framesPresented(), before + 1);
  app->movePointer(about.x + 40.0f, about.y + about.height / 2.0f);
  app->runFor(1.0);
  EXPECT_EQ(app->framesPresented(), before + 1) << "moving on inside it changes nothing";

  // A window that was covered shows its picture again, unchanged as it is.
  app->uncover();
  EXPECT_GE(app->runFor(1.0), 1);
  EXPECT_EQ(app->framesPresented(), before + 2);
}

// A frame drawn over only what it changed shows exactly what it shows drawn whole, as after the
// window was uncovered.
TEST_F(Presenting, AFrameDrawnOnlyWhereItChangedLooksAsIfDrawnWhole) {
  const auto expectAsIfDrawnWhole = [&](const std::string& after) {
    settle();
    const std::vector<unsigned> drawn = app->canvas().pixels();
    // At once, before a caret would blink.
    app->uncover();
    app->frame(0.0);
    ASSERT_TRUE(app->canvas().pixels() == drawn) << "after " << after;
  };
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  expectAsIfDrawnWhole("the form opened");
  // The pointer down and up the form, as the idle measurement sweeps it, over every control.
  for (int step = 0; step < 40; ++step) {
    const int at = step < 20 ? step : 39 - step;
    app->movePointer(sceneArea().width * (0.3f + 0.1f * static_cast<float>(step % 4)),
                     20.0f + static_cast<float>(at) * (sceneArea().height - 40.0f) / 19.0f);
    expectAsIfDrawnWhole("pointer move " + std::to_string(step));
  }
  press(Key::tab);
  expectAsIfDrawnWhole("Tab");
  app->typeText("42");
  expectAsIfDrawnWhole("typing");
  for (int i = 0; i < 4; ++i) press(Key::tab);
  expectAsIfDrawnWhole("Tab to a list");
  press(Key::enter);
  press(Key::down);
  expectAsIfDrawnWhole("a key in the open list");
  press(Key::escape);
  app->movePointer(sceneArea().width / 2.0f, sceneArea().height / 2.0f);
  app->scroll(-1.0f);
  expectAsIfDrawnWhole("the wheel");
}

// Only what changed is drawn: a pixel that no frame would draw stays where nothing changed.
TEST_F(Presenting, AHoveredButtonIsDrawnAloneNotTheWholeWindow) {
  const ScreenRect about = drawn(buttonIn(gm().canvasInicio, "About us"))->rect;
  app->canvas().mark(2, app->height() - 2, 0xff00ffffu);
  app->movePointer(about.x + 10.0f, about.y + about.height / 2.0f);
  app->runFor(1.0);
  const unsigned lit =
      app->canvas().pixel(static_cast<int>(about.x) + 4, static_cast<int>(about.y + about.height / 2.0f));
  EXPECT_EQ(app->canvas().pixel(2, app->height() - 2), 0xff00ffffu)
      << "the whole window was drawn for a hover";
  app->uncover();
  app->runFor(1.0);
  EXPECT_NE(app->canvas().pixel(2, app->height() - 2), 0xff00ffffu) << "an uncovered window is drawn whole";
  EXPECT_EQ(
      app->canvas().pixel(static_cast<int>(about.x) + 4, static_cast<int>(about.y + about.height / 2.0f)),
      lit);
}

TEST_F(Presenting, AClickPresentsOnlyTheFramesThatLookDifferent) {
  const ScreenRect about = drawn(buttonIn(gm().canvasInicio, "About us"))->rect;
  const int before = app->framesPresented();
  app->clickAt(about.x + 10.0f, about.y + about.height / 2.0f);
  const int frames = app->runFor(1.0);
  ASSERT_TRUE(gm().canvasAboutUs->activeSelf());
  // Hovered, held, the about screen; its covering fades nothing in, so it draws all at once.
  EXPECT_LE(app->framesPresented() - before, 4) << frames << " frames drawn";
}

TEST_F(Presenting, TheWindowStopsDrawingOnlyOnceEveryChangeHasShown) {
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  expectSettled("the form opened");
  press(Key::tab);
  expectSettled("Tab");
  app->typeText("4");
  expectSettled("typing");
  const engine::SceneObject& difficulty = nthWith<engine::Dropdown>(gm().canvasEncounter, 0);
  click(difficulty);
  expectSettled("a list opened");
  press(Key::end);
  press(Key::up);
  expectSettled("keys in the list");
  press(Key::escape);
  expectSettled("the list closed");
  app->movePointer(sceneArea().width / 2.0f, sceneArea().height / 2.0f);
  app->scroll(-2.0f);
  expectSettled("the wheel");
  click(buttonIn(gm().canvasEncounter, "Generate encounter"));
  ASSERT_TRUE(gm().canvasMensaje->activeSelf());
  expectSettled("the message box opened");
  press(Key::escape);
  expectSettled("the message box closed");
  typeInto(nthWith<engine::TextInput>(gm().canvasEncounter, 1), "5");
  typeInto(nthWith<engine::TextInput>(gm().canvasEncounter, 2), "3");
  pick(difficulty, 3);
  click(buttonIn(gm().canvasEncounter, "Generate encounter"));
  ASSERT_TRUE(gm().canvasResultadosEncuentros->activeSelf());
  expectSettled("the results");
  waitForFullScreenAdvert();
  expectSettled("the full-screen advert");
  press(Key::escape);
  expectSettled("the full-screen advert closed");
}

}  // namespace
}  // namespace desktop_test
