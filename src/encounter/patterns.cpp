/*
 * Holds the fixed pattern table, maps a pattern to its recipe and sizes a growing group by
 * division instead of a loop. The table is built on first use and never changes. Sums wrap at 32
 * bits instead of overflowing.
 */
#include "encounter/patterns.h"

#include <algorithm>
#include <stdexcept>

#include "encounter/wrapping.h"

namespace encounter {

const std::array<GroupPattern, kPatternCount>& encounterPatterns() {
  static const std::array<GroupPattern, kPatternCount> patterns{{
      {1},
      {1, 1},
      {1, 2},
      {1, 5},
      {1, 1, 1},
      {1, 1, 2},
      {1, 2, 3},
      {2, 2},
      {2, 4},
      {8},
  }};
  return patterns;
}

std::int32_t patternSum(const GroupPattern& pattern) {
  std::int32_t sum = 0;
  for (const std::int32_t count : pattern) sum = wrappingAdd(sum, count);
  return sum;
}

bool anyPatternFits(std::int32_t maxEnemies) {
  const auto& patterns = encounterPatterns();
  return std::any_of(patterns.begin(), patterns.end(),
                     [&](const GroupPattern& p) { return patternSum(p) <= maxEnemies; });
}

Recipe chooseRecipe(const GroupPattern& pattern) {
  const std::int32_t sum = patternSum(pattern);
  switch (pattern.size()) {
    case 1:
      return pattern.front() == 1 ? Recipe::one : Recipe::eight;
    case 2:
      if (sum == 4) return Recipe::twoTwo;
      if (sum == 3) return Recipe::oneTwo;
      if (sum == 2) return Recipe::oneOne;
      // {1, 5} and {2, 4} both sum to 6, so the first count tells them apart.
      return pattern.front() == 1 ? Recipe::oneFive : Recipe::twoFour;
    default:
      if (sum == 4) return Recipe::oneOneTwo;
      if (sum == 3) return Recipe::oneOneOne;
      return Recipe::oneTwoThree;
  }
}

GrowingGroup growGroup(std::int32_t totalXp, std::int32_t leastSize, std::int32_t xp, std::int32_t xpBudget) {
  GrowingGroup group{leastSize, wrappingAdd(totalXp, wrappingMul(leastSize, xp))};
  if (group.totalXp >= xpBudget) return group;
  // Checked only below the budget, so creatures worth nothing pass once the total meets it; this
  // also keeps zero out of the division.
  if (xp <= 0) throw std::logic_error("a group of creatures worth no XP can never reach the budget");
  // As many more as it takes to reach the budget, counted at once rather than one by one.
  const std::int64_t missing = std::int64_t{xpBudget} - group.totalXp;
  // Rounds up: from 400 with xp 200 and budget 900, 500 are missing, so 3 more join and the total
  // ends at 1000.
  const std::int64_t more = (missing + xp - 1) / xp;
  group.count = wrapTo32(std::int64_t{leastSize} + more);
  group.totalXp = wrapTo32(std::int64_t{group.totalXp} + more * xp);
  return group;
}

}  // namespace encounter
