// The order of the filter drop-downs' options.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace catalogue {

// Negative when x comes first, 0 when the two rank equal, positive when y comes first.
// Two empty texts rank equal, and so do two absent ones; an absent text comes before a present
// one (exactly -1 or +1). Any other pair goes by the current culture's collation, which puts
// "any" between "Akiton" and "Apostae" and "Great Shadar" before "GreatShadar".
std::int32_t optionComparer(std::optional<std::string_view> x, std::optional<std::string_view> y);

}  // namespace catalogue
