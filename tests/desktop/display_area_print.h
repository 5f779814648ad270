// Display areas as test output shows them.
#pragma once
#include <ostream>

#include "desktop/platform/window_placement.h"

namespace desktop {

inline void PrintTo(const DisplayArea& a, std::ostream* out) {
  *out << a.width << "x" << a.height << " at " << a.x << "," << a.y;
}

}  // namespace desktop
