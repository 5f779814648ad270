/*
 * Turns anchor, pivot and size data into a top-left screen rectangle, and cuts one rectangle down
 * to another.
 */
#include "desktop/view/rect_layout.h"

#include <algorithm>

namespace desktop {

ScreenRect placeRect(const ScreenRect& parent, const engine::RectTransform& rect, float pointsPerUnit) {
  const engine::Vec2 span{rect.anchorMax.x - rect.anchorMin.x, rect.anchorMax.y - rect.anchorMin.y};
  const float width =
      std::max(0.0f, (parent.width * span.x + rect.sizeDelta.x * pointsPerUnit) * rect.localScale.x);
  const float height =
      std::max(0.0f, (parent.height * span.y + rect.sizeDelta.y * pointsPerUnit) * rect.localScale.y);
  // The reference point, as fractions of the parent from its left and from its bottom.
  const float referenceX = rect.anchorMin.x + span.x * rect.pivot.x;
  const float referenceUp = rect.anchorMin.y + span.y * rect.pivot.y;
  // In a 200 by 100 parent at the origin, with anchors at 0.5, pivot (0.5, 0) and a final size of
  // 80 by 40, x is 100 - 40 = 60 and y is 50 - 40 = 10, so the bottom edge sits on the parent's
  // middle.
  return {
      parent.x + parent.width * referenceX - width * rect.pivot.x,
      parent.y + parent.height * (1.0f - referenceUp) - height * (1.0f - rect.pivot.y),
      width,
      height,
  };
}

ScreenRect clampTo(const ScreenRect& inner, const ScreenRect& outer) {
  const float left = std::clamp(inner.x, outer.x, outer.x + outer.width);
  const float top = std::clamp(inner.y, outer.y, outer.y + outer.height);
  // Clamping from left, not outer.x, keeps the width from going negative when inner lies wholly
  // outside.
  const float right = std::clamp(inner.x + inner.width, left, outer.x + outer.width);
  const float bottom = std::clamp(inner.y + inner.height, top, outer.y + outer.height);
  return {left, top, right - left, bottom - top};
}

}  // namespace desktop
