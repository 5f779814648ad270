// Reading a whole number from one of the encounter form's text fields. Pure functions.
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/culture.h"

namespace encounter {

// The empty text gives `defaultValue`. Otherwise the whole text must be a 32-bit whole number:
// optional white space, an optional sign as the culture writes it, decimal digits, optional white
// space. Anything else throws std::invalid_argument, and a value beyond the 32-bit range
// std::out_of_range.
//
// A sign is the culture's own, or the same without the direction marks some right-to-left
// cultures put in front of it; where the culture's minus is a dash other than the hyphen-minus
// (Swedish writes U+2212), the hyphen-minus that every keyboard types counts as minus too.
std::int32_t parseFormNumber(std::string_view text, std::int32_t defaultValue,
                             const engine::culture::NumberSigns& signs);

// In the current culture.
inline std::int32_t parseFormNumber(std::string_view text, std::int32_t defaultValue) {
  return parseFormNumber(text, defaultValue, engine::culture::numberSigns());
}

}  // namespace encounter
