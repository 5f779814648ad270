// How the result lines write their numbers.
#pragma once
#include <string>
#include <string_view>

#include "engine/culture.h"

namespace encounter {

// A whole number held as a double, written as plain decimal digits after `minusSign` when
// negative: no decimal point, no group separators, no exponent ("-1", "2147483648").
std::string wholeNumberText(double value, std::string_view minusSign);

// In the current culture, with its minus sign ("−1" in Swedish).
inline std::string wholeNumberText(double value) {
  return wholeNumberText(value, engine::culture::numberSigns().minus);
}

}  // namespace encounter
