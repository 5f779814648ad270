// The layout at any window size: content no wider than a form's column, in the middle of a wide
// window; the whole form on a laptop's screen and several cards on a small one; and what the
// keyboard moves to in sight together with its caption.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "headless_app.h"

namespace desktop_test {
namespace {

using desktop::DisplayArea;

class Layout : public HeadlessApp {
 public:
  // The window resized to `width` by `height` points.
  void openResized(int width, int height) {
    HeadlessFrontEnd::Options o = options(false);
    o.resizedTo = DisplayArea{0, 0, width, height};
    open(o);
  }
  void openOn(const DisplayArea& display) {
    HeadlessFrontEnd::Options o = options(false);
    o.display = display;
    open(o);
  }

  // The label that names `control`: the one just before it, or just before the group it opens.
  static const engine::SceneObject* captionOf(const engine::SceneObject& control) {
    for (const engine::SceneObject* at = &control; at->parent() != nullptr; at = at->parent()) {
      const auto& siblings = at->parent()->children();
      for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() != at) continue;
        if (i > 0 && siblings[i - 1]->get<engine::TextLabel>() != nullptr) return siblings[i - 1].get();
        if (i > 0) return nullptr;
      }
    }
    return nullptr;
  }

  const engine::SceneObject* focused() { return app->view().sceneView().focusedControl(); }
};

TEST_F(Layout, AWideWindowKeepsTheContentToAColumnInItsMiddle) {
  openResized(1200, 1000);
  const float widest = app->view().sceneView().style().widestContent;
  const ScreenRect column{(1200.0f - widest) / 2.0f - 0.5f, 0.0f, widest + 1.0f, sceneArea().height};
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  std::vector<const engine::SceneObject*> shown = controls(*gm().canvasEncounter);
  shown.push_back(&labelWithText(gm().canvasEncounter, "New encounter"));
  for (const engine::SceneObject* o : shown) {
    const DrawnItem* item = drawn(*o);
    ASSERT_NE(item, nullptr) << o->name();
    EXPECT_TRUE(inside(item->rect, column)) << o->name() << " runs out of the column";
  }
  EXPECT_GT(drawn(nthWith<engine::Dropdown>(gm().canvasEncounter, 0))->rect.width, widest / 2.0f);

  typeInto(nthWith<engine::TextInput>(gm().canvasEncounter, 0), "4");
  typeInto(nthWith<engine::TextInput>(gm().canvasEncounter, 1), "5");
  typeInto(nthWith<engine::TextInput>(gm().canvasEncounter, 2), "3");
  pick(nthWith<engine::Dropdown>(gm().canvasEncounter, 0), 3);
  click(buttonIn(gm().canvasEncounter, "Generate encounter"));
  ASSERT_TRUE(gm().canvasResultadosEncuentros->activeSelf());
  for (const auto& card : gm().contenedorEnemigos->children())
    EXPECT_TRUE(inside(drawn(*card)->rect, column)) << card->name();

  // The banner and the full-screen advert keep their own sizes.
  app->runFor(2.0);
  const auto banner = app->view().advertView().bannerRect();
  ASSERT_TRUE(banner.has_value());
  EXPECT_FLOAT_EQ(banner->width, 320.0f);
  EXPECT_NEAR(banner->x + banner->width / 2.0f, 600.0f, 1.0f);
  waitForFullScreenAdvert();
  const auto close = app->view().advertView().closeControlRect();
  ASSERT_TRUE(close.has_value());
  EXPECT_GT(close->x + close->width, 1200.0f - 40.0f)
      << "the advert's close control sits at the window's edge";
}

TEST_F(Layout, TheWholeFormFitsALaptopsScreen) {
  openOn({0, 0, 1366, 768});
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  for (const engine::SceneObject* o : controls(*gm().canvasEncounter)) {
    const DrawnItem* item = drawn(*o);
    ASSERT_NE(item, nullptr) << o->name();
    EXPECT_TRUE(inside(item->rect, sceneArea())) << o->name() << " is out of sight";
  }
}

TEST_F(Layout, ThreeCardsFitTheResultsOnASmallScreen) {
  openOn({0, 0, 800, 600});
  fillForm();
  click(buttonIn(gm().canvasEncounter, "Generate encounter"));
  ASSERT_TRUE(gm().canvasResultadosEncuentros->activeSelf());
  const DrawnItem* list = drawn(*gm().contenedorEnemigos);
  ASSERT_NE(list, nullptr);
  const float pitch = 310.0f * app->view().sceneView().style().pointsPerUnit;
  EXPECT_GE(list->rect.height, 3.0f * pitch);
}

// In a window so narrow that the captions stand above their controls, and short, the keyboard
// scrolls to a control and its caption; back at the first control, to the title of the form.
TEST_F(Layout, WhatTheKeyboardMovesToComesIntoSightWithItsCaption) {
  openResized(desktop::kMinimumWidth, 360);
  press(Key::enter);
  ASSERT_TRUE(gm().canvasEncounter->activeSelf());
  const engine::SceneObject& partySize = nthWith<engine::TextInput>(gm().canvasEncounter, 0);
  const ScreenRect caption = drawn(*captionOf(partySize))->rect;
  ASSERT_LE(caption.y + caption.height, drawn(partySize)->rect.y) << "the captions stand above their fields";

  const auto all = controls(*gm().canvasEncounter);
  const ScreenRect panel = drawn(*gm().canvasEncounter)->rect;
  const auto expectInSight = [&](const std::string& how) {
    const engine::SceneObject* control = focused();
    ASSERT_NE(control, nullptr) << how;
    EXPECT_TRUE(inside(drawn(*control)->rect, panel)) << how << " " << control->name();
    if (const engine::SceneObject* label = captionOf(*control)) {
      EXPECT_TRUE(inside(drawn(*label)->rect, panel)) << how << ": the caption of " << control->name();
    }
  };
  for (std::size_t i = 1; i < all.size(); ++i) {
    press(Key::tab);
    expectInSight("Tab");
  }
  ASSERT_EQ(focused(), all.back());
  ASSERT_FALSE(inside(drawn(labelWithText(gm().canvasEncounter, "New encounter"))->rect, panel));
  press(Key::tab);
  ASSERT_EQ(focused(), all.front());
  expectInSight("Tab round to the first");
  EXPECT_TRUE(inside(drawn(labelWithText(gm().canvasEncounter, "New encounter"))->rect, panel))
      << "back at the first control, the form's title shows";
  for (std::size_t i = 0; i < all.size(); ++i) {
    pressWithShift(Key::tab);
    expectInSight("Shift+Tab");
  }
}

// The minimum size is a hint for the window manager; a window made smaller still, where none
// enforces it, keeps every control within reach.
TEST_F(Layout, BelowItsMinimumSizeTheWindowStillWorks) {
  openResized(240, 200);
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  const engine::SceneObject& last = nthWith<engine::Toggle>(gm().canvasEncounter, 11);
  click(last);
  EXPECT_FALSE(last.get<engine::Toggle>()->isOn);
  pick(nthWith<engine::Dropdown>(gm().canvasEncounter, 0), 2);
  EXPECT_EQ(nthWith<engine::Dropdown>(gm().canvasEncounter, 0).get<engine::Dropdown>()->value, 2);
  waitForFullScreenAdvert();
  const auto close = app->view().advertView().closeControlRect();
  ASSERT_TRUE(close.has_value());
  EXPECT_TRUE(inside(*close, {0.0f, 0.0f, 240.0f, 200.0f}));
  clickAt(close->x + close->width / 2.0f, close->y + close->height / 2.0f);
  EXPECT_FALSE(app->host().localAds().visibleFullScreenAdvert());
  click(buttonIn(gm().canvasEncounter, "Back to start"));
  EXPECT_TRUE(gm().canvasInicio->activeSelf());
}

}  // namespace
}  // namespace desktop_test
