#include "catalogue/option_comparer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using Text = std::optional<std::string_view>;
constexpr Text absent = std::nullopt;

TEST(OptionComparer, RanksAbsentAndEmptyTextsByItsOwnRules) {
  const struct {
    Text x;
    Text y;
    int expected;
  } exact[] = {
      {"", "", 0},       // two empty texts rank equal
      {absent, "", -1},  // an absent text comes first, exactly -1 ...
      {absent, "a", -1}, {absent, "Any Size", -1},
      {"", absent, 1},                         // ... and a present one after it, exactly +1
      {"a", absent, 1},  {absent, absent, 0},  // never met in a list, but a sort needs it consistent
  };
  for (const auto& c : exact) {
    EXPECT_EQ(catalogue::optionComparer(c.x, c.y), c.expected)
        << (c.x ? "\"" + std::string(*c.x) + "\"" : "absent") << " vs "
        << (c.y ? "\"" + std::string(*c.y) + "\"" : "absent");
  }
}

TEST(OptionComparer, PutsAnEmptyTextBeforeAnyOtherThroughTheCultureOrder) {
  EXPECT_LT(catalogue::optionComparer("", "a"), 0);
  EXPECT_LT(catalogue::optionComparer("", " "), 0);
  EXPECT_GT(catalogue::optionComparer("a", ""), 0);
}

TEST(OptionComparer, RanksEqualTextsEqualAndOthersBothWays) {
  EXPECT_EQ(catalogue::optionComparer("Drift", "Drift"), 0);
  EXPECT_LT(catalogue::optionComparer("Drift", "Dykon"), 0);
  EXPECT_GT(catalogue::optionComparer("Dykon", "Drift"), 0);
}

}  // namespace
