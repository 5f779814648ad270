// The keyboard as in any desktop form, with keys sent through the headless front end: Tab and
// Shift+Tab walk every control of the panel on top, Enter or Space press the focused one, Enter
// in a number field generates, Escape closes what is on top, arrows move in an open list.
#include <gtest/gtest.h>

#include <vector>

#include "headless_app.h"

namespace desktop_test {
namespace {

class Keyboard : public HeadlessApp {
 public:
  const engine::SceneObject* focused() { return app->view().sceneView().focusedControl(); }

  // From the start screen, whose first control has the focus, into the form by keyboard.
  void openFormByKeyboard() {
    ASSERT_EQ(focused(), &buttonIn(gm().canvasInicio, "Build an encounter"));
    press(Key::enter);
    ASSERT_TRUE(gm().canvasEncounter->activeSelf());
  }

  engine::SceneObject& field(int n) { return nthWith<engine::TextInput>(gm().canvasEncounter, n); }
  engine::SceneObject& dropdown(int n) { return nthWith<engine::Dropdown>(gm().canvasEncounter, n); }
  int value(int n) { return dropdown(n).get<engine::Dropdown>()->value; }
};

TEST_F(Keyboard, TabAndShiftTabWalkEveryControlOfTheFormInOrder) {
  openFormByKeyboard();
  const auto all = controls(*gm().canvasEncounter);
  ASSERT_EQ(all.size(), 3u + 5u + 12u + 3u);
  std::vector<const engine::SceneObject*> walked{focused()};
  for (std::size_t i = 1; i < all.size(); ++i) {
    press(Key::tab);
    walked.push_back(focused());
  }
  EXPECT_EQ(walked, all) << "the form's first control has the focus when it opens, and Tab walks on";
  press(Key::tab);
  EXPECT_EQ(focused(), all.front()) << "Tab wraps round";
  pressWithShift(Key::tab);
  EXPECT_EQ(focused(), all.back()) << "Shift+Tab walks back";
  pressWithShift(Key::tab);
  EXPECT_EQ(focused(), all[all.size() - 2]);
}

TEST_F(Keyboard, WhatIsTypedRightAfterTabGoesIntoTheNextField) {
  openFormByKeyboard();
  app->typeText("4");
  app->tapKey(Key::tab);
  app->typeText("5");
  app->tapKey(Key::tab);
  app->typeText("3");
  settle();
  EXPECT_EQ(text(field(0)), "4");
  EXPECT_EQ(text(field(1)), "5");
  EXPECT_EQ(text(field(2)), "3");

  // Faster still: typed while Tab is still down, in the very frame the field takes the keyboard.
  app->pressKey(Key::shift);
  settle();
  app->pressKey(Key::tab);
  app->typeText("6");
  app->releaseKey(Key::tab);
  app->releaseKey(Key::shift);
  settle();
  EXPECT_EQ(text(field(1)), "6");
}

TEST_F(Keyboard, TabIntoAFieldSelectsItsTextSoTypingReplacesIt) {
  openFormByKeyboard();
  app->typeText("12");
  press(Key::tab);
  pressWithShift(Key::tab);
  app->typeText("4");
  settle();
  EXPECT_EQ(text(field(0)), "4");
}

TEST_F(Keyboard, SpaceAndEnterPressButtonsFlipTogglesAndOpenLists) {
  openFormByKeyboard();
  const auto all = controls(*gm().canvasEncounter);
  // To the first source-book toggle: past three fields and five drop-downs.
  for (int i = 0; i < 8; ++i) press(Key::tab);
  ASSERT_NE(focused()->get<engine::Toggle>(), nullptr);
  const engine::Toggle& toggle = *focused()->get<engine::Toggle>();
  ASSERT_TRUE(toggle.isOn);
  press(Key::space);
  EXPECT_FALSE(toggle.isOn);
  press(Key::enter);
  EXPECT_TRUE(toggle.isOn);

  // Shift+Tab back to the planet list: Space opens it, Down moves, Enter picks.
  pressWithShift(Key::tab);
  ASSERT_EQ(focused(), &dropdown(4));
  press(Key::space);
  ASSERT_TRUE(app->view().sceneView().openListRect().has_value());
  press(Key::down);
  press(Key::down);
  press(Key::enter);
  EXPECT_FALSE(app->view().sceneView().openListRect().has_value());
  EXPECT_EQ(value(4), 2);
  EXPECT_EQ(focused(), &dropdown(4)) << "the focus stays on the list's box";

  // The back button, last of the form: Enter presses it.
  for (int i = 0; i < 12 + 3; ++i) press(Key::tab);
  ASSERT_EQ(focused(), all.back());
  press(Key::enter);
  EXPECT_TRUE(gm().canvasInicio->activeSelf());
  EXPECT_FALSE(gm().canvasEncounter->activeSelf());
}

TEST_F(Keyboard, ArrowsHomeAndEndMoveInAnOpenListAndEscapeClosesItUnchanged) {
  openFormByKeyboard();
  for (int i = 0; i < 3; ++i) press(Key::tab);
  ASSERT_EQ(focused(), &dropdown(0));
  press(Key::enter);
  ASSERT_TRUE(app->view().sceneView().openListRect().has_value());
  press(Key::end);
  press(Key::up);
  press(Key::escape);
  EXPECT_FALSE(app->view().sceneView().openListRect().has_value());
  EXPECT_EQ(value(0), 0) << "Escape leaves the choice as it was";
  EXPECT_TRUE(gm().canvasEncounter->activeSelf()) << "and closes only the list";

  press(Key::enter);
  press(Key::end);
  press(Key::up);
  press(Key::enter);
  EXPECT_EQ(value(0), 4) << "the last but one difficulty";
  press(Key::space);
  press(Key::home);
  press(Key::down);
  press(Key::space);
  EXPECT_EQ(value(0), 1);
}

TEST_F(Keyboard, EnterInANumberFieldGeneratesTheEncounter) {
  openFormByKeyboard();
  app->typeText("4");
  press(Key::tab);
  app->typeText("5");
  press(Key::tab);
  app->typeText("3");
  press(Key::tab);
  press(Key::enter);
  press(Key::down);
  press(Key::down);
  press(Key::enter);
  ASSERT_EQ(value(0), 2);
  pressWithShift(Key::tab);
  ASSERT_EQ(focused(), &field(2));
  press(Key::enter);
  EXPECT_TRUE(gm().canvasResultadosEncuentros->activeSelf())
      << engine::findAll<engine::TextLabel>(*gm().canvasMensaje)[0]->text;
}

TEST_F(Keyboard, TheMessageBoxTakesEnterAndEscapeAndGivesTheFocusBack) {
  openFormByKeyboard();
  const auto all = controls(*gm().canvasEncounter);
  // Generate with no difficulty chosen: past 3 fields, 5 lists and 12 toggles.
  for (int i = 0; i < 20; ++i) press(Key::tab);
  const engine::SceneObject& generate = buttonIn(gm().canvasEncounter, "Generate encounter");
  ASSERT_EQ(focused(), &generate);
  press(Key::enter);
  ASSERT_TRUE(gm().canvasMensaje->activeSelf());
  EXPECT_EQ(focused(), &buttonIn(gm().canvasMensaje, "OK")) << "the box's button has the focus";
  press(Key::tab);
  EXPECT_EQ(focused(), &buttonIn(gm().canvasMensaje, "OK")) << "Tab stays inside the box";
  press(Key::enter);
  EXPECT_FALSE(gm().canvasMensaje->activeSelf());
  EXPECT_EQ(focused(), &generate) << "the focus goes back where it was";

  press(Key::space);
  ASSERT_TRUE(gm().canvasMensaje->activeSelf());
  press(Key::escape);
  EXPECT_FALSE(gm().canvasMensaje->activeSelf());
  EXPECT_TRUE(gm().canvasEncounter->activeSelf());
  press(Key::escape);
  EXPECT_TRUE(gm().canvasEncounter->activeSelf()) << "Escape on the form itself closes nothing";
}

TEST_F(Keyboard, EscapeClosesTheAboutScreenAndTheFullScreenAdvert) {
  press(Key::tab);
  press(Key::enter);
  ASSERT_TRUE(gm().canvasAboutUs->activeSelf());
  press(Key::escape);
  EXPECT_FALSE(gm().canvasAboutUs->activeSelf());
  EXPECT_TRUE(gm().canvasInicio->activeSelf());
  EXPECT_EQ(focused(), &buttonIn(gm().canvasInicio, "About us"));

  // The keys go to the advert alone: the screen under it keeps its focus and presses nothing.
  const std::size_t calls = application.calls.size();
  waitForFullScreenAdvert();
  press(Key::tab);
  EXPECT_TRUE(app->host().localAds().visibleFullScreenAdvert()) << "Tab only walks to its close control";
  press(Key::escape);
  EXPECT_FALSE(app->host().localAds().visibleFullScreenAdvert());
  EXPECT_EQ(focused(), &buttonIn(gm().canvasInicio, "About us"));

  waitForFullScreenAdvert();
  press(Key::space);
  EXPECT_FALSE(app->host().localAds().visibleFullScreenAdvert());
  waitForFullScreenAdvert();
  press(Key::enter);
  EXPECT_FALSE(app->host().localAds().visibleFullScreenAdvert());
  EXPECT_FALSE(gm().canvasAboutUs->activeSelf());
  EXPECT_EQ(focused(), &buttonIn(gm().canvasInicio, "About us"));
  for (std::size_t i = calls; i < application.calls.size(); ++i)
    EXPECT_EQ(application.calls[i].rfind("log", 0), 0u) << application.calls[i];
}

}  // namespace
}  // namespace desktop_test
