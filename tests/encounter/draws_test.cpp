/*
 * Checks how an XP budget becomes a list of creatures: a group pattern picks a recipe, each share
 * of the budget points to a CR bucket, and a random draw takes a creature from it. The fixture
 * supplies two creatures for every CR up to 20 and one for CR 25, with scripted draws that make
 * each result predictable. Some recipes then add creatures until the budget is met, while others
 * stop at the pattern's size. The remaining tests cover empty buckets, creatures without XP,
 * ownership of the entries and the draw of the pattern itself.
 */
#include "encounter/draws.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "encounter/candidates.h"
#include "encounter/patterns.h"
#include "encounter_scene.h"
#include "testing/two_of_every_cr.h"

namespace {

using namespace encounter_test;
using Names = std::vector<std::string>;

// The candidates point into the buckets of s.listaEnemies. A test that replaces those buckets has
// to build the candidates again before spending.
struct Draws : ::testing::Test {
  EncounterScene s;
  encounter::CandidatesByCr candidates;
  encounter::Draw last;  // what the last spending drew

  Draws() {
    s.listaEnemies = twoOfEveryCr();
    candidates = encounter::buildCandidates(s.listaEnemies.get(), &s.form);
  }

  const encounter::GroupPattern& pattern(std::size_t index) {
    return encounter::encounterPatterns().at(index);
  }

  // Keeps the whole draw in last for later checks and returns its total. If the spending throws,
  // last still holds the previous draw.
  std::int32_t spend(std::size_t patternIndex, std::int32_t budget) {
    last = encounter::spendXpBudget(pattern(patternIndex), budget, candidates, s.random);
    return last.totalXp;
  }
  std::vector<std::string> resultNames() const { return namesOf(last.resultados); }
};

struct RecipeCase {
  std::size_t pattern;
  std::int32_t budget;
  std::vector<int> draws;  // one value per creature drawn, in order; each from [0, 2)
  Names entries;
  std::int32_t totalXp;
};

// Runs each case with its own script and an empty record of draws, so cases cannot affect one
// another. It checks the entries, the total, that the whole script was used, and the bounds of
// every draw.
void expectRecipes(Draws& t, const std::vector<RecipeCase>& cases) {
  for (const RecipeCase& c : cases) {
    t.s.random.script.assign(c.draws.begin(), c.draws.end());
    t.s.random.draws.clear();
    const std::int32_t total = t.spend(c.pattern, c.budget);
    const std::string what = "pattern " + std::to_string(c.pattern) + " at B = " + std::to_string(c.budget);
    EXPECT_EQ(t.resultNames(), c.entries) << what;
    EXPECT_EQ(total, c.totalXp) << what;
    EXPECT_TRUE(t.s.random.script.empty()) << what << ": fewer draws than scripted";
    for (const auto& d : t.s.random.draws) {
      EXPECT_EQ(d.min, 0) << what;
      EXPECT_EQ(d.maxExclusive, 2) << what << ": every draw picks one of the two creatures of a bucket";
    }
  }
}

// For {1, 1, 1} the share is 3200 / 3 = 1066, which buys CR 3 at 800 each; three make 2400, so a
// fourth single is drawn to reach 3200. For {1, 5} the CR 5 single costs 1600 and five CR 1/2
// creatures 1000, so the group grows from five to eight. A growing group needs no further draw,
// since only its count changes.
TEST_F(Draws, EveryRecipeSpendsABudgetOf3200Exactly) {
  expectRecipes(*this, {
                           {0, 3200, {1}, {"CR7 B"}, 3200},
                           {1, 3200, {0, 1}, {"CR5 A", "CR5 B"}, 3200},
                           {2, 3200, {1, 0, 1}, {"CR5 B", "CR3 A", "CR3 B"}, 3200},
                           {3, 3200, {0, 1}, {"CR5 A", "CR1/2 B x8"}, 3200},
                           {4, 3200, {0, 1, 1, 0}, {"CR3 A", "CR3 B", "CR3 B", "CR3 A"}, 3200},
                           {5, 3200, {1, 1, 0}, {"CR3 B", "CR3 B", "CR1 A x4"}, 3200},
                           {6, 3200, {0, 1, 0}, {"CR3 A", "CR1 B x2", "CR1/2 A x8"}, 3200},
                           {7, 3200, {1}, {"CR3 B x4"}, 3200},
                           {8, 3200, {0, 0}, {"CR3 A x2", "CR1 A x4"}, 3200},
                           {9, 3200, {1}, {"CR1 B x8"}, 3200},
                       });
}

// The pattern's own creatures already exceed a budget of 0, so the groups keep their original
// sizes. {1, 5} comes to 135 + 5 * 135 = 810.
TEST_F(Draws, ABudgetOfZeroTakesEveryCreatureFromTheLowestCrAndNeverTopsUp) {
  expectRecipes(*this, {
                           {0, 0, {0}, {"CR1/3 A"}, 135},
                           {1, 0, {0, 1}, {"CR1/3 A", "CR1/3 B"}, 270},
                           {2, 0, {0, 0, 1}, {"CR1/3 A", "CR1/3 A", "CR1/3 B"}, 405},
                           {3, 0, {0, 0}, {"CR1/3 A", "CR1/3 A x5"}, 810},
                           {4, 0, {1, 1, 1}, {"CR1/3 B", "CR1/3 B", "CR1/3 B"}, 405},
                           {5, 0, {0, 1, 0}, {"CR1/3 A", "CR1/3 B", "CR1/3 A x2"}, 540},
                           {6, 0, {0, 0, 0}, {"CR1/3 A", "CR1/3 A x2", "CR1/3 A x3"}, 810},
                           {7, 0, {1}, {"CR1/3 B x4"}, 540},
                           {8, 0, {1, 0}, {"CR1/3 B x2", "CR1/3 A x4"}, 810},
                           {9, 0, {0}, {"CR1/3 A x8"}, 1080},
                       });
}

// A share buys the dearest creature it can pay for: 1200 / 8 = 150 lies between 135 and 200 and
// gives CR 1/3. Eight of those make 1080, so a ninth is added, for 1215. {2, 2} takes one draw for
// a group of four, and 1200 / 4 = 300 gives CR 1/2 and a total of 800, with nothing added.
TEST_F(Draws, BudgetsThatSomeRecipesMissOrPassAndTheEndsOfTheLadder) {
  expectRecipes(*this, {
                           // Below the budget: no top-up in these recipes.
                           {2, 1200, {0, 0, 1}, {"CR2 A", "CR1/2 A", "CR1/2 B"}, 1000},
                           {7, 1200, {0}, {"CR1/2 A x4"}, 800},
                           // Past it by less than one creature.
                           {9, 1200, {0}, {"CR1/3 A x9"}, 1215},
                           // The largest group: more creatures than the pattern's eight.
                           {9, 2400, {1}, {"CR1/2 B x12"}, 2400},
                           // Three singles are topped up with a fourth.
                           {4, 800, {0, 0, 1, 1}, {"CR1/2 A", "CR1/2 A", "CR1/2 B", "CR1/2 B"}, 800},
                           // The award of CR 21 points to the bucket of the one CR 25 creature.
                           {0, 409600, {0}, {"CR25 A"}, 1638400},
                           // The award of CR 25 is past the last bound and points to the lowest bucket.
                           {0, 1638400, {0}, {"CR1/3 A"}, 135},
                           // The largest total: a fixed group of four of the CR 25 creature.
                           {7, 1638400, {0}, {"CR25 A x4"}, 6553600},
                       });
}

TEST_F(Draws, OnlyTheSharesPastTheLastBucketFailWhenNoBucketIsEmpty) {
  // Shares of 614400 or 819200, and 1228800, point past the last bucket. Pattern 0 spends the
  // whole budget on one creature and reaches them directly; patterns 1 to 3 spend half on their
  // first, so they fail at 1228800 and 1638400.
  const std::set<std::pair<std::int32_t, std::size_t>> alwaysFailing{
      {614400, 0},  {819200, 0},  {1228800, 0}, {1228800, 1}, {1228800, 2},
      {1228800, 3}, {1638400, 1}, {1638400, 2}, {1638400, 3},
  };
  const std::int32_t budgets[] = {0,      200,    400,    600,    800,    1200,   1600,   2400,    3200,
                                  4800,   6400,   9600,   12800,  19200,  25600,  38400,  51200,   76800,
                                  102400, 153600, 204800, 307200, 409600, 614400, 819200, 1228800, 1638400};
  // Answers unscripted draws with the lower bound, the first creature of the bucket, so the test
  // need not know how many draws each recipe makes.
  s.random.fallback = [](int min, int) { return min; };
  for (const std::int32_t budget : budgets) {
    for (std::size_t p = 0; p < encounter::kPatternCount; ++p) {
      const bool fails = alwaysFailing.count({budget, p}) == 1;
      if (fails) {
        EXPECT_THROW(spend(p, budget), std::out_of_range) << "pattern " << p << " at B = " << budget;
        continue;
      }
      std::int32_t total = 0;
      ASSERT_NO_THROW(total = spend(p, budget)) << "pattern " << p << " at B = " << budget;
      const auto recipe = encounter::chooseRecipe(pattern(p));
      // These four recipes stop at the pattern's size and may end below the budget, so the lower
      // limit on the total is checked only for the others.
      const bool topsUp = recipe != encounter::Recipe::one && recipe != encounter::Recipe::oneOne &&
                          recipe != encounter::Recipe::oneTwo && recipe != encounter::Recipe::twoTwo;
      if (topsUp) {
        EXPECT_GE(total, budget) << "pattern " << p << " at B = " << budget;
      }
      EXPECT_GE(last.resultados.size(), 1u);
      // Four entries occur when {1, 1, 1} gains a fourth single; a group stays one entry however
      // large it grows.
      EXPECT_LE(last.resultados.size(), 4u) << "pattern " << p << " at B = " << budget;
    }
  }
}

TEST_F(Draws, AnEmptyBucketFailsTheAttempt) {
  candidates[0].clear();  // as if the filters let no CR 1/3 creature through
  s.random.fallback = [](int min, int) { return min; };
  for (std::size_t p = 0; p < encounter::kPatternCount; ++p) {
    // At a budget of 0 every pattern takes its creatures from the lowest bucket, so none can
    // succeed without it.
    EXPECT_THROW(spend(p, 0), std::out_of_range) << "pattern " << p;
  }
  // A budget of 200 takes its one creature from the CR 1/2 bucket, which is still filled.
  EXPECT_NO_THROW(spend(0, 200)) << "a budget whose buckets are filled still succeeds";
}

TEST_F(Draws, SinglesAreTheCatalogueRecordsThemselvesAndGroupsAreCopies) {
  // Two draws for each of the two spendings below.
  s.random.push({0, 0, 0, 0});
  spend(3, 0);  // a single and a group of five, both from the CR 1/3 bucket
  const auto& catalogueRecord = (*s.listaEnemies)[0][0];
  const auto& entries = last.resultados;
  ASSERT_EQ(entries.size(), 2u);
  // Compares the references, not the texts: a single is the very record in the catalogue, while a
  // group is a new record whose name carries the count.
  EXPECT_EQ(entries[0], catalogueRecord);
  EXPECT_NE(entries[1], catalogueRecord);
  EXPECT_EQ((*entries[1])[catalogue::Field::name], "CR1/3 A x5");
  EXPECT_EQ((*entries[1])[catalogue::Field::crText], "1/3");
  EXPECT_EQ((*catalogueRecord)[catalogue::Field::name], "CR1/3 A")
      << "the group leaves the catalogue as it was";

  spend(1, 0);  // the same record drawn twice stands twice
  EXPECT_EQ(last.resultados, (std::vector<catalogue::RecordRef>{catalogueRecord, catalogueRecord}));
}

TEST_F(Draws, EachSpendingStartsANewResultList) {
  s.random.push({0, 1});
  spend(9, 0);
  spend(0, 0);
  // Holds just the second spending's creature; the group of eight from the first is gone.
  EXPECT_EQ(resultNames(), Names{"CR1/3 B"});
}

// Adding a creature worth 0 never brings the total nearer to 3200, so a recipe that tops up has to
// give up with an error. Both patterns tried here, {1, 1, 1} and {8}, are of that kind.
TEST_F(Draws, CreaturesWorthNoXpFailTheAttemptInsteadOfToppingUpForEver) {
  // Records whose CR text has no award, put where a budget of 3200 looks for its creatures.
  s.listaEnemies = bucketsOf({row("Nothing", "0")});
  auto& buckets = *s.listaEnemies;
  buckets[4] = buckets[22];  // the bucket of B / 3, for {1, 1, 1}
  buckets[2] = buckets[22];  // the bucket of B / 8, for {8}
  // The fixture's candidates pointed into the buckets just replaced, so they are built again.
  candidates = encounter::buildCandidates(s.listaEnemies.get(), &s.form);
  s.random.fallback = [](int min, int) { return min; };
  EXPECT_THROW(spend(4, 3200), std::logic_error);
  EXPECT_THROW(spend(9, 3200), std::logic_error);
}

// A pattern with more creatures than maxEnemies is thrown away and another is drawn. With a limit
// of 6, {8} is refused and {2, 4} accepted.
TEST_F(Draws, APatternIsDrawnUntilOneFitsMaxEnemies) {
  const struct {
    std::int32_t maxEnemies;
    std::vector<int> draws;
    std::size_t pattern;
  } cases[] = {
      {1, {9, 3, 1, 0}, 0},  // {8}, {1, 5} and {1, 1} are too many for one
      {3, {7, 4}, 4},        // {2, 2} is one too many for three
      {4, {7}, 7},          {6, {9, 8}, 8}, {8, {9}, 9}, {2147483647, {5}, 5},
  };
  for (const auto& c : cases) {
    s.random.script.assign(c.draws.begin(), c.draws.end());
    s.random.draws.clear();
    const encounter::GroupPattern& drawn = encounter::drawGroupPattern(c.maxEnemies, s.random);
    // The same address means that the result refers to the entry in the pattern table, not to a
    // copy.
    EXPECT_EQ(&drawn, &pattern(c.pattern)) << "maxEnemies " << c.maxEnemies;
    // One draw per attempt, refused ones included.
    EXPECT_EQ(s.random.draws.size(), c.draws.size()) << "maxEnemies " << c.maxEnemies;
    for (const auto& d : s.random.draws) EXPECT_EQ(d.maxExclusive, 10);
  }
}

TEST_F(Draws, NoPatternFitsBelowOneEnemySoTheDrawFailsWithoutDrawing) {
  // The smallest 32-bit number is written as a subtraction because 2147483648 does not fit an int,
  // and a list of mixed types would not compile here.
  for (const std::int32_t maxEnemies : {0, -1, -2147483647 - 1}) {
    EXPECT_THROW(encounter::drawGroupPattern(maxEnemies, s.random), std::out_of_range) << maxEnemies;
  }
  // The limit is refused before the first draw; drawing until a pattern fits would never end.
  EXPECT_TRUE(s.random.draws.empty());
}

}  // namespace
