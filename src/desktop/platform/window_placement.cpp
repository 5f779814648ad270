/*
 * Takes the frame off the usable area, then sizes and centres the window in the room left, which
 * counts as at least 1 point each way.
 */
#include "desktop/platform/window_placement.h"

#include <algorithm>

namespace desktop {

WindowPlacement placeWindow(const DisplayArea& usable, const WindowFrame& frame) {
  const int roomWidth = std::max(1, usable.width - frame.left - frame.right);
  const int roomHeight = std::max(1, usable.height - frame.top - frame.bottom);
  WindowPlacement placement;
  placement.minimumWidth = std::min(kMinimumWidth, roomWidth);
  placement.minimumHeight = std::min(kMinimumHeight, roomHeight);

  const int height = std::max(std::min(kPreferredHeight, roomHeight), placement.minimumHeight);
  // The minimum wins over "no wider than tall": a room 1358 by 356 gives a 360 by 356 window.
  const int width = std::max(std::min({kPreferredWidth, roomWidth, height}), placement.minimumWidth);
  placement.window = {
      usable.x + frame.left + (roomWidth - width) / 2,
      usable.y + frame.top + (roomHeight - height) / 2,
      width,
      height,
  };
  return placement;
}

}  // namespace desktop
