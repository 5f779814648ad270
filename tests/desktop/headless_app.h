// A person at the headless app: they find a control where the view drew it, scroll to it when it
// lies out of sight, and press it with the pointer or the keys. Each step lets the app's own
// loop run for half a second, so the input reaches the app and ImGui settles, as in the window.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "desktop/testing/headless_front_end.h"
#include "testing/recording_application.h"
#include "testing/scene_queries.h"
#include "testing/seeded_random.h"

namespace desktop_test {

using desktop::DrawnItem;
using desktop::HeadlessFrontEnd;
using desktop::Key;
using desktop::ScreenRect;

using scene_query::buttonIn;
using scene_query::controls;
using scene_query::findObject;
using scene_query::labelWithText;
using scene_query::nthWith;
using scene_query::withWidget;

inline bool inside(const ScreenRect& inner, const ScreenRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

inline bool overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class HeadlessApp : public ::testing::Test {
 public:
  fakes::RecordingApplication application;
  fakes::SeededRandom random{7u, fakes::SeededRandom::Keep::nothing};
  std::unique_ptr<HeadlessFrontEnd> app;

  // Frames are only built, not drawn into pixels, unless a test looks at them.
  void SetUp() override { open(options(false)); }

  static HeadlessFrontEnd::Options options(bool rasterise) {
    HeadlessFrontEnd::Options o;
    o.rasterise = rasterise;
    return o;
  }

  // Starts the app anew with `options`.
  void open(const HeadlessFrontEnd::Options& options) {
    app.reset();
    app = std::make_unique<HeadlessFrontEnd>(application, random, options);
    app->start();
    settle();
  }

  GameManager& gm() { return app->host().game(); }
  void settle() { app->runFor(0.5); }

  // What the last frame drew for `object`; null for nothing. The item lives until the next frame.
  const DrawnItem* drawn(const engine::SceneObject& object, int option = -1) {
    return app->drawn(object, option);
  }

  // The part of the window the scene may use: all of it above the banner strip.
  ScreenRect sceneArea() const {
    return {0.0f, 0.0f, static_cast<float>(app->width()),
            static_cast<float>(app->height()) - desktop::AdvertView::bannerStripHeight()};
  }

  // Where a press on `object` may land: the open list for one of its options, else the scene.
  ScreenRect reachable(int option) const {
    if (option >= 0) {
      if (const auto list = app->view().sceneView().openListRect()) return *list;
    }
    return sceneArea();
  }

  // Scrolls, with the wheel over where it lies, until the last frame drew `object` in sight. The
  // item is a copy: what a frame drew is rebuilt by the next one.
  DrawnItem scrollTo(const engine::SceneObject& object, int option = -1) {
    const DrawnItem* item = drawn(object, option);
    if (item == nullptr) throw std::logic_error(object.name() + " is not drawn");
    for (int turn = 0; turn < 60 && !inside(item->rect, reachable(option)); ++turn) {
      const ScreenRect area = reachable(option);
      app->movePointer(area);
      app->scroll(item->rect.y < area.y ? 1.0f : -1.0f);
      app->runFor(0.1);
      item = drawn(object, option);
      if (item == nullptr) throw std::logic_error(object.name() + " is no longer drawn");
    }
    if (!inside(item->rect, reachable(option))) throw std::logic_error(object.name() + " stays out of sight");
    return *item;
  }

  void clickAt(float x, float y) {
    app->clickAt(x, y);
    settle();
  }
  void clickAt(const ScreenRect& rect) {
    app->clickAt(rect);
    settle();
  }

  // Presses what the last frame drew for `object`, scrolling it into sight first.
  void click(const engine::SceneObject& object, int option = -1) { clickAt(scrollTo(object, option).rect); }

  void typeInto(const engine::SceneObject& field, const std::string& text) {
    click(field);
    app->typeText(text);
    settle();
  }

  void pick(const engine::SceneObject& dropdown, int option) {
    click(dropdown);
    click(dropdown, option);
  }

  void press(Key key) {
    app->tapKey(key);
    settle();
  }

  void pressWithShift(Key key) {
    app->pressKey(Key::shift);
    app->tapKey(key);
    app->releaseKey(Key::shift);
    settle();
  }

  std::string text(const engine::SceneObject& field) { return field.get<engine::TextInput>()->text; }

  // The form filled as a party of four at level 5, up to three enemies, difficulty `difficulty`.
  void fillForm(int difficulty = 3) {
    click(buttonIn(gm().canvasInicio, "Build an encounter"));
    typeInto(nthWith<engine::TextInput>(gm().canvasEncounter, 0), "4");
    typeInto(nthWith<engine::TextInput>(gm().canvasEncounter, 1), "5");
    typeInto(nthWith<engine::TextInput>(gm().canvasEncounter, 2), "3");
    pick(nthWith<engine::Dropdown>(gm().canvasEncounter, 0), difficulty);
  }

  // Lets the advert cycle run until a full-screen advert shows.
  void waitForFullScreenAdvert() {
    for (int i = 0; i < 40 && !app->host().localAds().visibleFullScreenAdvert(); ++i) app->runFor(10.0);
    ASSERT_TRUE(app->host().localAds().visibleFullScreenAdvert());
    settle();
  }
};

}  // namespace desktop_test
