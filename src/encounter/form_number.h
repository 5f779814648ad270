// Reading a whole number from one of the encounter form's text fields. Pure function.
#pragma once
#include <cstdint>
#include <string_view>

namespace encounter {

// The empty text gives `defaultValue`. Otherwise the whole text must be a 32-bit whole number:
// optional white space, an optional sign, decimal digits, optional white space. Anything else
// throws std::invalid_argument, and a value beyond the 32-bit range std::out_of_range.
std::int32_t parseFormNumber(std::string_view text, std::int32_t defaultValue);

}  // namespace encounter
