// Where a scene rectangle lands on screen. Anchors and pivots count from the parent's bottom
// left, as the scene writes them; the screen counts from the top left, in points.
#pragma once
#include "engine/widgets.h"

namespace desktop {

struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The rectangle `rect` describes inside `parent`, with layout units scaled by `pointsPerUnit`.
// The scene keeps no position of its own, so the pivot sits on the anchors' reference point;
// the local scale grows or shrinks the rectangle about its pivot. Sizes never go below zero.
ScreenRect placeRect(const ScreenRect& parent, const engine::RectTransform& rect, float pointsPerUnit);

// `inner` cut down to what lies inside `outer`.
ScreenRect clampTo(const ScreenRect& inner, const ScreenRect& outer);

}  // namespace desktop
