#include "desktop/platform/window_placement.h"

#include <gtest/gtest.h>

#include "display_area_print.h"

namespace {

using desktop::DisplayArea;
using desktop::placeWindow;

// The window and its frame (a 40-point title bar, 4-point borders) inside the usable area.
bool fits(const DisplayArea& window, const DisplayArea& usable) {
  return window.x - 4 >= usable.x && window.y - 40 >= usable.y &&
         window.x + window.width + 4 <= usable.x + usable.width &&
         window.y + window.height + 4 <= usable.y + usable.height;
}

TEST(PlaceWindow, OpensInsideTheUsableAreaPortraitWhereItCan) {
  const struct {
    DisplayArea usable;
    DisplayArea window;
  } cases[] = {
      {{0, 0, 1920, 1080}, {720, 128, 480, 860}},  // room for the preferred size, centred
      {{0, 0, 1366, 768}, {443, 40, 480, 724}},    // a laptop: shorter, still portrait
      {{0, 0, 1280, 720}, {400, 40, 480, 676}},       {{0, 0, 800, 600}, {160, 40, 480, 556}},
      {{0, 32, 1366, 736}, {443, 72, 480, 692}},       // a panel along the top
      {{1920, 0, 1080, 1920}, {2220, 548, 480, 860}},  // a second screen, turned upright
      {{0, 0, 640, 480}, {102, 40, 436, 436}},         // as tall as it can, no wider than tall
      {{0, 0, 300, 400}, {4, 40, 292, 356}},           // smaller than the minimum: all there is
  };
  for (const auto& c : cases) {
    const auto placed = placeWindow(c.usable);
    EXPECT_EQ(placed.window, c.window) << c.usable.width << "x" << c.usable.height;
    EXPECT_TRUE(fits(placed.window, c.usable)) << c.usable.width << "x" << c.usable.height;
    EXPECT_LE(placed.minimumWidth, placed.window.width);
    EXPECT_LE(placed.minimumHeight, placed.window.height);
  }
}

TEST(PlaceWindow, TheMinimumSizeIsSensibleAndNeverMoreThanTheAreaHolds) {
  EXPECT_EQ(placeWindow({0, 0, 1920, 1080}).minimumWidth, desktop::kMinimumWidth);
  EXPECT_EQ(placeWindow({0, 0, 1920, 1080}).minimumHeight, desktop::kMinimumHeight);
  const auto tiny = placeWindow({0, 0, 300, 400});
  EXPECT_EQ(tiny.minimumWidth, 292);
  EXPECT_EQ(tiny.minimumHeight, 356);
}

TEST(PlaceWindow, AKnownFrameReplacesTheAssumedOne) {
  desktop::WindowFrame frame;
  frame.top = 64;
  const auto placed = placeWindow({0, 0, 1366, 768}, frame);
  EXPECT_EQ(placed.window.y, 64);
  EXPECT_EQ(placed.window.height, 768 - 64 - 4);
}

}  // namespace
