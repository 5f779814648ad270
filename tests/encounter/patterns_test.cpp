/*
 * Checks the list of creature-count patterns and the function that grows a group of equal
 * creatures towards an XP budget. The pattern tests tie each index to its recipe and its sum, and
 * the group tests feed a starting total, a least size and the XP of one creature, then compare the
 * final count and total.
 */
#include "encounter/patterns.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

using encounter::Recipe;

TEST(EncounterPatterns, EachPatternFollowsTheRecipeOfItsOwnIndex) {
  const Recipe recipes[] = {Recipe::one,       Recipe::oneOne,    Recipe::oneTwo,      Recipe::oneFive,
                            Recipe::oneOneOne, Recipe::oneOneTwo, Recipe::oneTwoThree, Recipe::twoTwo,
                            Recipe::twoFour,   Recipe::eight};
  // The sum adds the group sizes, so 1 + 2 + 3 gives 6 for oneTwoThree; oneFive and twoFour give 6
  // too, so a sum does not identify a recipe.
  const std::int32_t sums[] = {1, 2, 3, 6, 3, 4, 6, 4, 6, 8};
  const auto& patterns = encounter::encounterPatterns();
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    EXPECT_EQ(encounter::chooseRecipe(patterns[i]), recipes[i]) << "pattern " << i;
    EXPECT_EQ(encounter::patternSum(patterns[i]), sums[i]) << "pattern " << i;
  }
}

TEST(EncounterPatterns, SomePatternFitsFromOneEnemyOn) {
  // The smallest pattern sum is 1, so a limit of 0 or less admits no pattern, and a limit above
  // the largest sum, 8, still fits.
  const struct {
    std::int32_t maxEnemies;
    bool fits;
  } cases[] = {
      {std::numeric_limits<std::int32_t>::min(), false}, {-1, false}, {0, false}, {1, true}, {8, true},
      {std::numeric_limits<std::int32_t>::max(), true}};
  for (const auto& c : cases) EXPECT_EQ(encounter::anyPatternFits(c.maxEnemies), c.fits) << c.maxEnemies;
}

TEST(GrowGroup, GrowsOneCreatureAtATimeUntilTheTotalReachesTheBudget) {
  // For the 1200 budget, 8 x 135 = 1080 falls short, and a ninth creature brings 1215, where
  // growth stops.
  const struct {
    std::int32_t totalXp;
    std::int32_t leastSize;
    std::int32_t xp;
    std::int32_t budget;
    std::int32_t count;
    std::int32_t newTotal;
  } cases[] = {
      {1600, 5, 200, 3200, 8, 3200},  // reaches the budget exactly
      {0, 8, 200, 2400, 12, 2400},
      {0, 8, 135, 1200, 9, 1215},     // passes the budget by less than one creature
      {0, 8, 135, 0, 8, 1080},        // a budget already met keeps the least size
      {3000, 2, 400, 3200, 2, 3800},  // the least size alone passes the budget
      {2400, 4, 200, 3200, 4, 3200},
      {0, 3, 0, 0, 3, 0},  // worth nothing, but nothing is missing either
  };
  for (const auto& c : cases) {
    const encounter::GrowingGroup g = encounter::growGroup(c.totalXp, c.leastSize, c.xp, c.budget);
    EXPECT_EQ(g.count, c.count) << c.leastSize << " x " << c.xp << " towards " << c.budget;
    EXPECT_EQ(g.totalXp, c.newTotal) << c.leastSize << " x " << c.xp << " towards " << c.budget;
  }
}

TEST(GrowGroup, CreaturesWorthNoXpBelowTheBudgetFailInsteadOfGrowingForEver) {
  // 5 x 0 leaves the total at 0, and more creatures would never bring it to 200.
  EXPECT_THROW(encounter::growGroup(0, 5, 0, 200), std::logic_error);
}

}  // namespace
