// How the result lines write their numbers.
#pragma once
#include <string>

namespace encounter {

// A whole number held as a double, written as plain decimal digits after a minus sign when
// negative: no decimal point, no group separators, no exponent ("-1", "2147483648").
std::string wholeNumberText(double value);

}  // namespace encounter
