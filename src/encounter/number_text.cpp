#include "encounter/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace encounter {

std::string wholeNumberText(double value, std::string_view minusSign) {
  const double magnitude = std::fabs(value);
  std::string digits;
  // APL and CR stay far inside the 64-bit range; the fallback only keeps other values printable.
  constexpr double kUint64Bound = 18446744073709551616.0;  // 2^64
  if (magnitude < kUint64Bound) {
    digits = std::to_string(static_cast<std::uint64_t>(magnitude));
  } else {
    char text[512];
    std::snprintf(text, sizeof text, "%.0f", magnitude);
    digits = text;
  }
  // A value that rounds to no whole number at all (NaN) and negative zero take no sign.
  if (std::signbit(value) && digits != "0" && !std::isnan(value)) return std::string(minusSign) + digits;
  return digits;
}

}  // namespace encounter
