/*
 * Checks the arithmetic that turns a party into an XP budget, and the text that shows such whole
 * numbers. Party size and level give an average party level, the difficulty shifts it to a CR, and
 * the CR selects an XP award. Each test walks a table of inputs and expected results, several of
 * them at the ends of the 32-bit range.
 */
#include "encounter/budget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "encounter/number_text.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The product of size and level wraps at 32 bits before the division by size: 4 * kMax wraps to -4
// and gives -1, while 65536 * 65536 wraps to 0 and gives 0, then 1 through the bonus for six or
// more. A party below four loses a level only when the average is above 1, and the bonus stops at
// 20.
TEST(AveragePartyLevel, WrapsAndAdjustsByPartySize) {
  const struct {
    std::int32_t size;
    std::int32_t level;
    double apl;
  } cases[] = {
      {0, 7, 0},
      {0, kMin, 0},
      {1, 0, 0},
      {5, 0, 0},
      {6, 0, 1},
      {9, 0, 1},
      {3, 1, 1},
      {3, 2, 1},
      {2, 10, 9},
      {4, 10, 10},
      {5, 10, 10},
      {6, 19, 20},
      {6, 20, 20},
      {8, 25, 25},
      {-2, 5, 4},
      {4, -3, -3},
      {6, -3, -2},
      {65536, 65536, 1},
      {2, 1 << 30, -(1 << 30)},
      {100000, 100000, 14100},
      {4, kMax, -1},
      // -2^31 / 3 truncates toward zero; the floored quotient would be one less.
      {3, kMin, -715827882},
      {-1, kMin, kMin},
      {1, kMax, kMax - 1.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encounter::averagePartyLevel(c.size, c.level), c.apl)
        << "size " << c.size << " level " << c.level;
  }
}

// The CR is the APL plus the difficulty minus 2, so APL 5 at difficulty 4 gives CR 7 and 3200 XP.
// A CR outside the awards, such as -1 or 26, is worth 0.
TEST(EncounterBudget, MovesTheCrByTheDifficultyAndAwardsItsXp) {
  const struct {
    std::int32_t size;
    std::int32_t level;
    std::int32_t difficulty;
    double apl;
    // A double, because the shift can leave the 32-bit range: kMin - 1 is -2147483649.
    double cr;
    std::int32_t xp;
  } cases[] = {
      {0, 9, 2, 0, 0, 200},
      {0, 9, 1, -0.0, -1, 0},
      {4, 5, 1, 5, 4, 1200},
      {4, 5, 2, 5, 5, 1600},
      {4, 5, 3, 5, 6, 2400},
      {4, 5, 4, 5, 7, 3200},
      {4, 1, 1, 1, 0, 200},
      {6, 25, 2, 25, 25, 1638400},
      {6, 25, 3, 25, 26, 0},
      {-1, kMin, 1, kMin, -2147483649.0, 0},
      {1, kMax, 4, kMax - 1.0, 2147483648.0, 0},
  };
  for (const auto& c : cases) {
    const encounter::Budget b = encounter::encounterBudget(c.size, c.level, c.difficulty);
    // -0.0 and 0.0 compare equal, so the sign of a zero APL does not matter here.
    EXPECT_EQ(b.apl, c.apl) << "size " << c.size << " level " << c.level;
    EXPECT_EQ(b.cr, c.cr) << "size " << c.size << " level " << c.level << " difficulty " << c.difficulty;
    EXPECT_EQ(b.xpBudget, c.xp) << "size " << c.size << " level " << c.level << " difficulty "
                                << c.difficulty;
  }
}

TEST(WholeNumberText, WritesDigitsWithoutAPoint) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {5, "5"},
      {0, "0"},
      {-1, "-1"},
      {2147483648.0, "2147483648"},
      {-2147483649.0, "-2147483649"},
      {4294967293.0, "4294967293"},
  };
  for (const auto& c : cases) EXPECT_EQ(encounter::wholeNumberText(c.value, "-"), c.text);
}

TEST(WholeNumberText, WritesTheCulturesMinusSign) {
  EXPECT_EQ(encounter::wholeNumberText(-1, "\u2212"), "\u22121");
  EXPECT_EQ(encounter::wholeNumberText(-2147483649.0, "\u200E-"), "\u200E-2147483649");
  // Negative zero is written without a sign.
  EXPECT_EQ(encounter::wholeNumberText(-0.0, "\u2212"), "0");
  EXPECT_EQ(encounter::wholeNumberText(7, "\u2212"), "7");
}

}  // namespace
