// The exerciser's own reading of a request: the outcomes it expects follow the tables and recipes,
// and draws that are not the recipes' are caught.
#include "exerciser/expected_request.h"

#include <gtest/gtest.h>

#include "catalogue/catalogue_rows.h"

namespace {

using exerciser::Draw;
using exerciser::ExpectedRequest;
using exerciser::FormState;
using Outcome = ExpectedRequest::Outcome;

// Feeds hand-written forms and lists of random draws to expectRequest, and checks the outcome,
// counts, entries and budget it works out. A second question, whether a form could give an
// encounter at all, goes to formCanGiveAnEncounter, which takes no draws. form() builds a plain
// valid form that the tests then alter one field at a time. The reference catalogue is built on
// the first call and shared as a constant by the tests, so none of them can disturb another
// through it.
const exerciser::ReferenceCatalogue& catalogue() {
  static const exerciser::ReferenceCatalogue c(catalogue::catalogueRows());
  return c;
}

// Every source on, no filter, the filters listing only their no-filter entries and "colossal".
FormState form(std::string size, std::string level, std::string most, int difficulty) {
  FormState f;
  f.texts = {std::move(size), std::move(level), std::move(most)};
  // Slot 0 is the difficulty; the others are filters resting on entry 0. Setting slot 1 to 1 picks
  // "colossal", while 1 in slot 3 points past a list of one.
  f.selected = {difficulty, 0, 0, 0, 0};
  f.options[0] = {"-", "Easy", "Average", "Challenging", "Hard", "Epic"};
  f.options[1] = {"Any Size", "colossal"};
  f.options[2] = {"Any Criature Type"};
  f.options[3] = {"Any Environment"};
  f.options[4] = {"Any Planet"};
  f.toggles.fill(true);
  return f;
}

// The failed attempt uses up one draw, for its pattern; the successful one uses two, pattern and
// creature. Success sets the count to 0 although it started at 37.
TEST(ExpectedRequest, FollowsTheAttemptsThroughTheirDraws) {
  // 2400 XP; {8} is too many for one enemy, then {1} and the first CR 6 creature.
  const ExpectedRequest r = exerciser::expectRequest(
      form("4", "5", "1", 3), 37, std::vector<Draw>{{0, 10, 9}, {0, 10, 0}, {0, 48, 0}}, catalogue());
  EXPECT_EQ(r.drawsDiffer, "");
  EXPECT_EQ(r.outcome, Outcome::success);
  EXPECT_EQ(r.countAfter, 0);
  ASSERT_EQ(r.entries.size(), 1u);
  EXPECT_EQ((*r.entries[0].row)[catalogue::Field::crText], "6");
  EXPECT_EQ(r.totalXp, 2400);
  EXPECT_EQ(r.budget->apl, 5.0);
  EXPECT_EQ(r.budget->cr, 6.0);
}

// With no source ticked an attempt ends after its pattern draw, so a hundred draws make a hundred
// attempts. Starting from 2147483647 there is one attempt, and the count stays put because one
// more would not fit in 32 bits.
TEST(ExpectedRequest, CountsFailedAttemptsUpToTheMessageAndHoldsAtTheTop) {
  FormState noSource = form("4", "5", "1", 2);
  noSource.toggles.fill(false);
  const std::vector<Draw> hundred(100, Draw{0, 10, 0});
  const ExpectedRequest r = exerciser::expectRequest(noSource, 0, hundred, catalogue());
  EXPECT_EQ(r.drawsDiffer, "");
  EXPECT_EQ(r.outcome, Outcome::noPossibleCombinations);
  EXPECT_EQ(r.attempts, 100);
  EXPECT_EQ(r.countAfter, 100);
  const ExpectedRequest top =
      exerciser::expectRequest(noSource, 2147483647, std::vector<Draw>{{0, 10, 0}}, catalogue());
  EXPECT_EQ(top.attempts, 1);
  EXPECT_EQ(top.countAfter, 2147483647);
}

TEST(ExpectedRequest, DrawsThatAreNotTheRecipesAreCaught) {
  // The right draws for this form are {0, 10, 0} and then {0, 48, 0}; each case departs from them
  // in one way.
  const FormState f = form("4", "5", "1", 3);
  const struct {
    const char* what;
    std::vector<Draw> draws;
  } cases[] = {
      {"a creature drawn from the wrong bucket", {{0, 10, 0}, {0, 49, 0}}},
      {"a pattern drawn from too short a range", {{0, 9, 0}, {0, 48, 0}}},
      {"a draw too many", {{0, 10, 0}, {0, 48, 0}, {0, 48, 0}}},
      {"a draw too few", {{0, 10, 0}}},
  };
  for (const auto& c : cases) {
    EXPECT_NE(exerciser::expectRequest(f, 0, c.draws, catalogue()).drawsDiffer, "") << c.what;
  }
}

TEST(ExpectedRequest, AFormCanGiveAnEncounterOnlyWhenSomeFittingPatternCanBeSpent) {
  FormState noSource = form("4", "5", "3", 2);
  noSource.toggles.fill(false);
  FormState colossal = form("4", "1", "1", 2);  // one creature of CR 1 wanted; no colossal one has it
  colossal.selected[1] = 1;
  // A party of one counts a level lower: level 20 gives APL 19, and difficulty 2 leaves the CR
  // there.
  FormState colossalPair = form("1", "20", "2", 2);  // CR 19 or two of CR 17: colossal ones exist
  colossalPair.selected[1] = 1;
  FormState badFilter = form("4", "5", "3", 2);
  badFilter.selected[3] = 1;  // names no option
  const struct {
    const char* what;
    FormState form;
    bool canGive;
  } cases[] = {
      {"an ordinary form", form("4", "5", "3", 2), true},
      {"no difficulty", form("4", "5", "3", 0), false},
      {"a rejected number", form("4", "five", "3", 2), false},
      {"a number past the 32-bit range", form("2147483648", "5", "3", 2), false},
      {"no pattern fits", form("4", "5", "0", 2), false},
      {"no source ticked", noSource, false},
      {"a filter that names no option", badFilter, false},
      {"a filter that empties the one bucket needed", colossal, false},
      {"a filter that leaves a bucket some pattern needs", colossalPair, true},
      {"a budget no single creature fits (CR 22)", form("4", "20", "1", 4), false},
      {"the same budget with room for two", form("4", "20", "2", 4), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(exerciser::formCanGiveAnEncounter(c.form, catalogue()), c.canGive) << c.what;
  }
}

}  // namespace
