// Which CR bucket a record belongs to, decided by its crText alone.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace catalogue {

// The bucket that holds every CR without one of its own (in the catalogue only "25").
inline constexpr std::size_t kOtherCrSlot = 22;

// "1/3" is 0, "1/2" is 1, "1" to "20" are 2 to 21; any other text, and no text, is kOtherCrSlot.
// Only the whole text, case and all, matches: " 1", "01" and "1.0" are not "1".
std::size_t crSlot(std::optional<std::string_view> crText);

}  // namespace catalogue
