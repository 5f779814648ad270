// The window on small screens: it opens inside the display's usable area, and every control
// stays reachable, the full-screen advert's close control first.
#include <gtest/gtest.h>

#include <functional>

#include "display_area_print.h"
#include "headless_app.h"

namespace desktop_test {
namespace {

using desktop::DisplayArea;

// Each test below runs once for every display listed at the end of the file; the parameter is that
// display's usable area.
class SmallScreens : public HeadlessApp, public ::testing::WithParamInterface<DisplayArea> {
 public:
  // The display has to be in the options before open(), since the window's size is checked against
  // it.
  void SetUp() override {
    HeadlessFrontEnd::Options o = options(false);
    o.display = GetParam();
    open(o);
  }
};

TEST_P(SmallScreens, TheWindowFitsTheDisplayAndKeepsItsPortraitShape) {
  const DisplayArea usable = GetParam();
  EXPECT_LE(app->width(), usable.width);
  // The title bar's height counts too: on a 600 high display, the content and the frame's top
  // together may take no more than 600.
  EXPECT_LE(app->height() + desktop::WindowFrame{}.top, usable.height);
  // The displays are all wider than tall, so a window that merely filled its display would fail
  // here.
  EXPECT_GT(app->height(), app->width());
  EXPECT_GE(app->width(), desktop::kMinimumWidth);
  EXPECT_GE(app->height(), desktop::kMinimumHeight);
}

TEST_P(SmallScreens, TheFullScreenAdvertClosesWithItsControlWhereTheViewDrawsIt) {
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  // Scrolled to the form's end first: the close control does not scroll with what lies under.
  scrollTo(buttonIn(gm().canvasEncounter, "Back to start"));
  waitForFullScreenAdvert();
  const auto close = app->view().advertView().closeControlRect();
  ASSERT_TRUE(close.has_value());
  // The close control is held to the whole window, from its corner at 0, 0, not just to
  // sceneArea().
  const ScreenRect window{0.0f, 0.0f, static_cast<float>(app->width()), static_cast<float>(app->height())};
  EXPECT_TRUE(inside(*close, window));
  // The press goes where the view says the control is, so a control drawn in one place and
  // answering in another leaves the advert up.
  clickAt(*close);
  EXPECT_FALSE(app->host().localAds().visibleFullScreenAdvert());
}

TEST_P(SmallScreens, EveryControlOfTheFormScrollsIntoReachAndAnswers) {
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  // Indices count from 0, so this is the twelfth toggle. It has to start switched on for the check
  // after the click to tell a press that landed from one that was lost.
  const engine::SceneObject& last = nthWith<engine::Toggle>(gm().canvasEncounter, 11);
  click(last);
  EXPECT_FALSE(last.get<engine::Toggle>()->isOn);
  pick(nthWith<engine::Dropdown>(gm().canvasEncounter, 4), 3);
  EXPECT_EQ(nthWith<engine::Dropdown>(gm().canvasEncounter, 4).get<engine::Dropdown>()->value, 3);
  click(buttonIn(gm().canvasEncounter, "Back to start"));
  EXPECT_TRUE(gm().canvasInicio->activeSelf());
}

TEST_P(SmallScreens, TheResultsScrollToTheirLastCardAndTheMessageBoxFits) {
  fillForm();
  click(buttonIn(gm().canvasEncounter, "Generate encounter"));
  ASSERT_TRUE(gm().canvasResultadosEncuentros->activeSelf());
  const auto& cards = gm().contenedorEnemigos->children();
  // back() on an empty vector is undefined, so the test stops here if no card was made.
  ASSERT_FALSE(cards.empty());
  const DrawnItem* list = drawn(*gm().contenedorEnemigos);
  ASSERT_NE(list, nullptr);
  const ScreenRect lastCard = scrollTo(*cards.back()).rect;
  EXPECT_TRUE(inside(lastCard, sceneArea()));

  click(buttonIn(gm().canvasResultadosEncuentros, "Back to the form"));
  // Option 0 in the first list makes the form incomplete, so the next request brings up the
  // message box rather than new results.
  pick(nthWith<engine::Dropdown>(gm().canvasEncounter, 0), 0);
  click(buttonIn(gm().canvasEncounter, "Generate encounter"));
  ASSERT_TRUE(gm().canvasMensaje->activeSelf());
  const DrawnItem* box = drawn(*gm().canvasMensaje);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(inside(box->rect, sceneArea()));
  click(buttonIn(gm().canvasMensaje, "OK"));
  EXPECT_FALSE(gm().canvasMensaje->activeSelf());
}

TEST_P(SmallScreens, TheKeyboardScrollsWhatItFocusesIntoSight) {
  press(Key::enter);
  ASSERT_TRUE(gm().canvasEncounter->activeSelf());
  const engine::SceneObject& back = buttonIn(gm().canvasEncounter, "Back to start");
  // Shift+Tab goes round backwards to the form's last control, which makes the view scroll all the
  // way down; the Tab after it goes round to the first field and makes it scroll back up.
  pressWithShift(Key::tab);
  ASSERT_EQ(app->view().sceneView().focusedControl(), &back);
  EXPECT_TRUE(inside(drawn(back)->rect, sceneArea()));
  press(Key::tab);
  EXPECT_TRUE(inside(drawn(nthWith<engine::TextInput>(gm().canvasEncounter, 0))->rect, sceneArea()));
}

INSTANTIATE_TEST_SUITE_P(Displays, SmallScreens,
                         ::testing::Values(DisplayArea{0, 0, 1366, 768}, DisplayArea{0, 0, 1280, 720},
                                           DisplayArea{0, 0, 800, 600}),
                         [](const ::testing::TestParamInfo<DisplayArea>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them unique, hence "800x600" with a plain x.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace desktop_test
