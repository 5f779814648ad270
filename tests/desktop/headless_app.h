// A person at the headless app: they find a control where the view drew it, scroll to it when it
// lies out of sight, and press it with the pointer or the keys. Each step lets the app's own
// loop run for half a second, so the input reaches the app and ImGui settles, as in the window.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/testing/headless_front_end.h"
#include "support/fakes.h"

namespace desktop_test {

using desktop::DrawnItem;
using desktop::HeadlessFrontEnd;
using desktop::Key;
using desktop::ScreenRect;

// The first object under `root` (itself included) that `matches`.
inline engine::SceneObject* findObject(engine::SceneObject& root,
                                       const std::function<bool(engine::SceneObject&)>& matches) {
  if (matches(root)) return &root;
  for (const auto& child : root.children()) {
    if (engine::SceneObject* found = findObject(*child, matches)) return found;
  }
  return nullptr;
}

// The first object under `panel` whose widget W satisfies `matches`.
template <class W>
engine::SceneObject& withWidget(engine::SceneObject* panel, const std::function<bool(const W&)>& matches,
                                const std::string& what) {
  engine::SceneObject* found = findObject(*panel, [&](engine::SceneObject& o) {
    const W* widget = o.get<W>();
    return widget != nullptr && matches(*widget);
  });
  if (found == nullptr) throw std::logic_error("no " + what);
  return *found;
}

inline engine::SceneObject& buttonIn(engine::SceneObject* panel, const std::string& caption) {
  return withWidget<engine::Button>(
      panel, [&](const engine::Button& b) { return b.caption == caption; }, "button " + caption);
}

template <class W>
engine::SceneObject& nthWith(engine::SceneObject* panel, int n) {
  int seen = 0;
  engine::SceneObject* found =
      findObject(*panel, [&](engine::SceneObject& o) { return o.get<W>() && seen++ == n; });
  if (found == nullptr) throw std::logic_error("no such widget");
  return *found;
}

inline engine::SceneObject& labelWithText(engine::SceneObject* panel, const std::string& text) {
  return withWidget<engine::TextLabel>(
      panel, [&](const engine::TextLabel& l) { return l.text == text; }, "label " + text);
}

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
  fakes::ScriptedRandom random;
  std::mt19937 draws{7u};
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
    random.fallback = [this](int min, int maxExclusive) {
      return min >= maxExclusive ? min : std::uniform_int_distribution<int>(min, maxExclusive - 1)(draws);
    };
    app = std::make_unique<HeadlessFrontEnd>(application, random, options);
    app->start();
    settle();
  }

  GameManager& gm() { return app->host().game(); }
  void settle() { app->runFor(0.5); }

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

  // Scrolls, with the wheel over where it lies, until the last frame drew `object` in sight.
  const DrawnItem& scrollTo(const engine::SceneObject& object, int option = -1) {
    const DrawnItem* item = drawn(object, option);
    if (item == nullptr) throw std::logic_error(object.name() + " is not drawn");
    for (int turn = 0; turn < 60 && !inside(item->rect, reachable(option)); ++turn) {
      const ScreenRect area = reachable(option);
      app->movePointer(area.x + area.width / 2.0f, area.y + area.height / 2.0f);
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

  // Presses what the last frame drew for `object`, scrolling it into sight first.
  void click(const engine::SceneObject& object, int option = -1) {
    const ScreenRect r = scrollTo(object, option).rect;
    clickAt(r.x + r.width / 2.0f, r.y + r.height / 2.0f);
  }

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
