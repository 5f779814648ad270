/*
 * Checks how a scene rectangle becomes one in points, and how one rectangle is cut to another. The
 * cases are plain calls compared with rectangles worked out by hand, with no window opened.
 * Anchors and pivots count upwards from the bottom-left corner while placed rectangles count
 * downwards from the top, so the cases pin that flip too.
 */
#include "desktop/view/rect_layout.h"

#include <gtest/gtest.h>

namespace {

using desktop::ScreenRect;

engine::RectTransform rect(engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 pivot,
                           engine::Vec2 size, engine::Vec3 scale = {1.0f, 1.0f, 1.0f}) {
  engine::RectTransform r;
  r.anchorMin = anchorMin;
  r.anchorMax = anchorMax;
  r.pivot = pivot;
  r.sizeDelta = size;
  r.localScale = scale;
  return r;
}

TEST(PlaceRect, AnchorsPivotAndSizeLandWhereTheSceneMeansThem) {
  const ScreenRect parent{10.0f, 20.0f, 400.0f, 800.0f};
  const struct {
    const char* what;
    engine::RectTransform rect;
    ScreenRect placed;
  } cases[] = {
      {"stretched over the parent", rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}), {10, 20, 400, 800}},
      {"a fixed box in the middle",
       rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}),
       {160, 395, 100, 50}},
      // Anchors on the top edge, pivot in the middle: centred on that edge, as wide as the parent.
      {"a card on the top edge", rect({0, 1}, {1, 1}, {0.5f, 0.5f}, {0, 300}), {10, -55, 400, 150}},
      {"pivot at the top", rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 300}), {10, 20, 400, 150}},
      {"bottom-left corner", rect({0, 0}, {0, 0}, {0, 0}, {40, 20}), {10, 810, 20, 10}},
      {"scaled about its pivot",
       rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {2, 2, 1}),
       {110, 370, 200, 100}},
      {"a size that would go negative", rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {-2000, 0}), {210, 20, 0, 800}},
  };
  // At half a point a unit, the 200 by 100 box becomes 100 by 50 around the parent's middle (210,
  // 420), so it starts at (160, 395).
  for (const auto& c : cases) EXPECT_EQ(desktop::placeRect(parent, c.rect, 0.5f), c.placed) << c.what;
}

TEST(ClampTo, KeepsOnlyWhatLiesInside) {
  const ScreenRect outer{0, 0, 100, 100};
  EXPECT_EQ(desktop::clampTo({10, 10, 20, 20}, outer), (ScreenRect{10, 10, 20, 20}));
  // The right edge at 40 stays and the bottom at 140 is cut to 100, leaving 40 by 10.
  EXPECT_EQ(desktop::clampTo({-10, 90, 50, 50}, outer), (ScreenRect{0, 90, 40, 10}));
  EXPECT_EQ(desktop::clampTo({200, 200, 5, 5}, outer), (ScreenRect{100, 100, 0, 0}));
}

}  // namespace
