#include "encounter/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace encounter {

std::string wholeNumberText(double value) {
  // APL and CR stay far inside the 64-bit range; the fallback only keeps other values printable.
  constexpr double kInt64Bound = 9223372036854775808.0;  // 2^63
  if (std::isfinite(value) && value > -kInt64Bound && value < kInt64Bound) {
    return std::to_string(static_cast<std::int64_t>(value));
  }
  char text[512];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

}  // namespace encounter
