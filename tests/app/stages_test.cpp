// GameManager's private stages hand its fields to the generator: each answers as the generator
// does for the form, the catalogue and the random draws that the GameManager holds.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "encounter/patterns.h"
#include "testing/request_scene.h"

namespace {

using app_test::RequestScene;
using Access = GameManagerTestAccess;

TEST(Stages, TheArithmeticStagesAreTheGeneratorsOwn) {
  RequestScene s;
  EXPECT_EQ(Access::averagePartyLevel(s.gm, 2, 10), 9);
  EXPECT_EQ(Access::encounterCr(s.gm, 5, 4), 7);
  // The budget keeps its intermediate values beside the result: level 5, then CR 6, then 2400 XP.
  // The 3 raises level 5 by one, where the 4 passed to encounterCr above raises it by two.
  const encounter::Budget budget = Access::encounterBudget(s.gm, 4, 5, 3);
  EXPECT_EQ(budget.apl, 5);
  EXPECT_EQ(budget.cr, 6);
  EXPECT_EQ(budget.xpBudget, 2400);
  EXPECT_EQ(Access::experienciaXcr(s.gm, 25), 1638400);
  EXPECT_EQ(Access::experienciaPosicion(s.gm, 409600), 22);
  EXPECT_EQ(Access::experiencString(s.gm, "1/3"), 135);
  EXPECT_EQ(Access::experiencString(s.gm, std::nullopt), 0);
  // Empty text gives the fallback, and surrounding spaces are ignored. A negative number passes
  // through unchanged, while 2147483648, one above the largest 32-bit int, throws and does not use
  // the fallback.
  EXPECT_EQ(Access::parseFormNumber(s.gm, "", 1), 1);
  EXPECT_EQ(Access::parseFormNumber(s.gm, " -3 ", 1), -3);
  EXPECT_THROW(Access::parseFormNumber(s.gm, "2147483648", 0), std::out_of_range);
}

TEST(Stages, TheFilterStagesReadTheGameManagersForm) {
  RequestScene s;
  const catalogue::EnemyRecord pw(encounter_test::row("Drone", "1", "PW"));
  EXPECT_TRUE(Access::comprobarPertenencias(s.gm, "PW"));
  EXPECT_FALSE(Access::comprobarPertenencias(s.gm, "pw"));
  EXPECT_TRUE(Access::comprobarResultadoParcial(s.gm, pw));
  // With AA as the only source left on, the same PW record that passed above now fails both the
  // source check and the whole filter.
  s.onlySources({"AA"});
  EXPECT_FALSE(Access::comprobarPertenencias(s.gm, "PW"));
  EXPECT_FALSE(Access::comprobarResultadoParcial(s.gm, pw));

  const encounter::CandidatesByCr candidates = Access::buildCandidates(s.gm);
  for (std::size_t slot = 0; slot < candidates.size(); ++slot) {
    EXPECT_EQ(candidates[slot].size(), 2u) << "slot " << slot << ": two creatures of every CR, all of AA";
  }
  s.gm.canvasEncounter = nullptr;
  EXPECT_THROW(Access::buildCandidates(s.gm), std::logic_error);
}

TEST(Stages, TheDrawsUseTheGameManagersRandomSourceAndFillItsResultsAndCards) {
  RequestScene s;
  s.random.push({9, 0});  // {8} does not fit one enemy; {1} does
  // Comparing addresses shows that the stage returns the table's own entry and not an equal copy.
  EXPECT_EQ(&Access::drawGroupPattern(s.gm, 1), &encounter::encounterPatterns()[0]);

  const encounter::CandidatesByCr candidates = Access::buildCandidates(s.gm);
  s.random.push({1, 0});  // the second CR 5 creature, then the first
  // The pattern at index 1 asks for two equal creatures, so 3200 splits into 1600 each, which buys
  // CR 5. The return value is the XP spent, here the whole budget.
  EXPECT_EQ(Access::spendXpBudget(s.gm, encounter::encounterPatterns()[1], 3200, candidates), 3200);
  EXPECT_EQ(encounter_test::namesOf(Access::resultados(s.gm)), (std::vector<std::string>{"CR5 B", "CR5 A"}));

  // The cards follow the order of the results, so the second card carries the second draw, CR5 A.
  Access::buildResultCards(s.gm);
  ASSERT_EQ(s.cards().size(), 2u);
  EXPECT_EQ(encounter_test::EncounterPanels::labelTexts(*s.cards()[1])[0], "CR5 A");
  Access::removeResultCards(s.gm);
  EXPECT_TRUE(s.cards().empty());
}

}  // namespace
