// The ten group patterns, the recipe each one follows, and the arithmetic of a growing group.
// Pure functions: the draws that use them are in draws.h.
#pragma once
#include <array>
#include <cstdint>

#include "encounter/encounter_types.h"

namespace encounter {

inline constexpr std::size_t kPatternCount = 10;

// {1}, {1, 1}, {1, 2}, {1, 5}, {1, 1, 1}, {1, 1, 2}, {1, 2, 3}, {2, 2}, {2, 4}, {8}.
const std::array<GroupPattern, kPatternCount>& encounterPatterns();

// The sum of a pattern's counts, which the pattern draw holds against maxEnemies.
std::int32_t patternSum(const GroupPattern& pattern);

// True when some pattern's sum is at most maxEnemies; a pattern draw can only end then.
bool anyPatternFits(std::int32_t maxEnemies);

// How a pattern spends the budget; each pattern of the table has its own, named after it.
enum class Recipe {
  one,          // {1}
  oneOne,       // {1, 1}
  oneTwo,       // {1, 2}
  oneFive,      // {1, 5}
  oneOneOne,    // {1, 1, 1}
  oneOneTwo,    // {1, 1, 2}
  oneTwoThree,  // {1, 2, 3}
  twoTwo,       // {2, 2}
  twoFour,      // {2, 4}
  eight,        // {8}
};

// Chosen from the pattern's length, sum and first count alone.
Recipe chooseRecipe(const GroupPattern& pattern);

// A growing group of creatures worth `xp` each: `leastSize` of them, then one more at a time
// while the attempt's total stays below the budget.
struct GrowingGroup {
  std::int32_t count = 0;
  std::int32_t totalXp = 0;  // the attempt's total with the group added
};

// Throws std::logic_error when the group would have to grow for ever (creatures worth no XP
// below the budget).
GrowingGroup growGroup(std::int32_t totalXp, std::int32_t leastSize, std::int32_t xp, std::int32_t xpBudget);

}  // namespace encounter
