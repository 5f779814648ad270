/*
 * Runs whole requests through GameManager on a small scene and reads back the result lines, the
 * cards, the visible panels and the attempt count. The tests fill the form and fix the random
 * draws with a script or a fallback, then call calcularEncuentros or reloadEncounters. The attempt
 * count is the state that carries over from one request to the next: a failed attempt raises it, a
 * success sets it to 0, and a request goes on trying only while it is below 100. How many lines
 * are written tells how far a failed attempt got.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "testing/request_scene.h"

namespace {

using app_test::RequestScene;
using encounter_test::EncounterPanels;
using Access = GameManagerTestAccess;
using Texts = std::vector<std::string>;

// The text is the same whatever made the attempts fail: a number that cannot be read, a missing
// widget or a lack of creatures. Tests that need the cause look at the lines and the draws as
// well.
constexpr const char* kNoCombinations = "There are no possible combinations";

// A whole request through GameManager, on the generator's small scene.
struct Request : ::testing::Test {
  RequestScene s;

  // A line that no attempt has written yet still reads "-", so the texts show both what was
  // written and where an attempt stopped.
  Texts lineTexts() const {
    Texts texts;
    for (const engine::TextLabel* line : s.lines) texts.push_back(line->text);
    return texts;
  }
  Texts cardNames() const {
    Texts names;
    for (engine::SceneObject* card : s.cards()) names.push_back(EncounterPanels::labelTexts(*card)[0]);
    return names;
  }
  // Returns a reference, so that a test can set the count before a request as well as read it
  // afterwards.
  std::int32_t& count() { return Access::numEncuentros(s.gm); }
  bool messageShown() const { return s.message.activeSelf(); }
  // Both panels are looked at, so a request that showed one without hiding the other satisfies
  // neither onForm nor onResults.
  bool onForm() const { return s.form.activeSelf() && !s.results.activeSelf(); }
  bool onResults() const { return !s.form.activeSelf() && s.results.activeSelf(); }
  // Pattern draws always pick the first pattern that is tried, creature draws the first creature.
  void drawFirstOfEverything() {
    // Pattern index 0 is {1}, which fits even a largest number of one, so a successful attempt
    // needs a single pattern draw.
    s.random.fallback = [](int min, int) { return min; };
  }
};

// The three unreadable numbers show that the difficulty is looked at first: they would otherwise
// end in the other message. A count of 150 that stays 150 shows that this outcome neither raises
// nor resets it.
TEST_F(Request, WithoutADifficultyOnlyTheMessageShows) {
  s.fill("not", "read", "at all", 0);
  count() = 150;
  s.gm.calcularEncuentros();
  EXPECT_TRUE(messageShown());
  EXPECT_EQ(s.messageLabel->text, "Select a difficulty");
  EXPECT_EQ(lineTexts(), (Texts{"-", "-", "-", "-"}));
  EXPECT_TRUE(onForm());
  EXPECT_EQ(count(), 150);
  EXPECT_TRUE(s.random.draws.empty());
}

// Difficulty 3 puts the CR one above the APL, 5 + 1 = 6. The count of 37 must drop to 0, and the
// empty script at the end proves that the pattern that was too large cost one more draw, not a
// failed attempt.
TEST_F(Request, ASuccessWritesTheLinesMakesTheCardsAndShowsTheResults) {
  s.fill("4", "5", "1", 3);  // APL 5, CR 6, 2400 XP, and with one enemy only the pattern {1}
  count() = 37;
  s.random.push({9, 0, 1});  // {8} is too many; {1}; the second CR 6 creature
  s.gm.calcularEncuentros();
  EXPECT_EQ(lineTexts(), (Texts{"APL: 5", "CR: 6", "XP: 2400", "Total XP:2400"}));
  ASSERT_EQ(s.cards().size(), 1u);
  EXPECT_EQ(EncounterPanels::labelTexts(*s.cards()[0])[0], "CR6 B");
  EXPECT_TRUE(onResults());
  EXPECT_FALSE(messageShown());
  EXPECT_EQ(count(), 0);
  EXPECT_TRUE(s.random.script.empty());
}

// The CR is the APL plus the difficulty less 2, so level 9 with a party of 0 and difficulty 1
// gives 0 + 1 - 2 = -1. A CR outside the XP table has a budget of 0 and still yields one creature
// worth 135 XP. The two extreme levels make the CR leave the 32-bit range on either side, and it
// must be written without wrapping.
TEST_F(Request, TheLinesShowTheFormNumbersBudget) {
  const struct {
    std::string partySize, partyLevel;
    int difficulty;
    Texts lines;
  } cases[] = {
      {"", "", 2, {"APL: 0", "CR: 0", "XP: 200", "Total XP:200"}},  // empty fields: party 0, level 0
      {"0", "9", 1, {"APL: 0", "CR: -1", "XP: 0", "Total XP:135"}},
      {" 4 ", "+7", 2, {"APL: 7", "CR: 7", "XP: 3200", "Total XP:3200"}},
      {"0004", "-3", 2, {"APL: -3", "CR: -3", "XP: 0", "Total XP:135"}},
      {"1", "2147483647", 4, {"APL: 2147483646", "CR: 2147483648", "XP: 0", "Total XP:135"}},
      {"-1", "-2147483648", 1, {"APL: -2147483648", "CR: -2147483649", "XP: 0", "Total XP:135"}},
  };
  drawFirstOfEverything();
  for (const auto& c : cases) {
    s.fill(c.partySize, c.partyLevel, "", c.difficulty);  // an empty max: one enemy
    s.gm.calcularEncuentros();
    EXPECT_EQ(lineTexts(), c.lines) << "party \"" << c.partySize << "\" level \"" << c.partyLevel << '"';
    EXPECT_EQ(count(), 0);
  }
}

// One field empty at a time, the other two set, so that each default shows on its own: the
// party size's and the level's through APL, the largest number's through the pattern drawn.
TEST_F(Request, EachEmptyNumberFieldStandsForItsOwnDefault) {
  // Eight creatures of 135 XP make the total of 1080, well over the budget of 200: the total adds
  // up the creatures drawn and is not held to the budget.
  const struct {
    std::string partySize, partyLevel, maxEnemies;
    Texts lines;
    Texts cards;
  } cases[] = {
      {"", "5", "8", {"APL: 0", "CR: 0", "XP: 200", "Total XP:1080"}, {"CR1/3 A x8"}},  // a party of 0
      {"4", "", "8", {"APL: 0", "CR: 0", "XP: 200", "Total XP:1080"}, {"CR1/3 A x8"}},  // level 0
      {"4", "5", "", {"APL: 5", "CR: 5", "XP: 1600", "Total XP:1600"}, {"CR5 A"}},      // one enemy
  };
  // Pattern draws try {8} first, then each lower index in turn, so the pattern drawn is the last
  // of the table that the largest number allows; creature draws take the first creature.
  int nextPattern = 9;
  // An upper bound of 10 marks a pattern draw; other draws get the lowest index. With an empty
  // largest number the indices run from 9 down to 0, where {1} is the first that fits.
  s.random.fallback = [&nextPattern](int min, int maxExclusive) {
    return maxExclusive == 10 ? nextPattern-- : min;
  };
  for (const auto& c : cases) {
    nextPattern = 9;
    s.fill(c.partySize, c.partyLevel, c.maxEnemies, 2);
    s.gm.calcularEncuentros();
    const std::string what =
        "fields \"" + c.partySize + "\", \"" + c.partyLevel + "\", \"" + c.maxEnemies + '"';
    EXPECT_EQ(lineTexts(), c.lines) << what;
    EXPECT_EQ(cardNames(), c.cards) << what;
    EXPECT_TRUE(onResults()) << what;
    // Back to the form before the next case, otherwise onResults could be true just because the
    // previous case left the results screen open.
    s.gm.cerrarEncuentros();
  }
}

// The texts are two decimals, a word, blanks alone, a sign alone and one more than the largest
// 32-bit integer. Blanks alone are rejected although an empty field has a default. Even a bad
// third field leaves the first line at "-", so all three numbers are read before anything is
// written or drawn.
TEST_F(Request, ARejectedNumberFailsEveryAttemptBeforeAnyLine) {
  for (const char* text : {"7.5", "7,5", "seven", "   ", "+", "2147483648"}) {
    for (std::size_t field = 0; field < 3; ++field) {
      // A new scene for each text and field, since the count has to start from 0 and the lines
      // from "-".
      RequestScene t;
      t.fill("4", "5", "8", 2);
      t.fields[field]->text = text;
      t.gm.calcularEncuentros();
      EXPECT_EQ(t.messageLabel->text, kNoCombinations) << '"' << text << "\" in field " << field;
      EXPECT_EQ(Access::numEncuentros(t.gm), 100);
      EXPECT_EQ(t.lines[0]->text, "-");
      EXPECT_TRUE(t.random.draws.empty());
      EXPECT_TRUE(t.form.activeSelf());
    }
  }
}

// A request makes at least one attempt even when the count has already reached 100. That gives 100
// draws, then 1 more for a count of 101, and after the reset another 100, which makes 201 in all.
TEST_F(Request, NoSourceMakesAHundredAttemptsThenOneMorePerRequestUntilTheCountIsReset) {
  s.onlySources({});
  s.fill("4", "5", "1", 2);
  drawFirstOfEverything();
  s.gm.calcularEncuentros();
  EXPECT_EQ(s.random.draws.size(), 100u) << "one pattern draw per attempt";
  EXPECT_EQ(count(), 100);
  EXPECT_TRUE(messageShown());
  EXPECT_EQ(s.messageLabel->text, kNoCombinations);
  EXPECT_TRUE(onForm());
  EXPECT_EQ(lineTexts(), (Texts{"APL: 5", "CR: 5", "XP: 1600", "-"}))
      << "the failed attempts wrote their budget";

  // Closed first, so that the message seen below must come from the second request.
  s.gm.cerrarMensaje();
  s.gm.calcularEncuentros();
  EXPECT_EQ(s.random.draws.size(), 101u);
  EXPECT_EQ(count(), 101);
  EXPECT_TRUE(messageShown());

  count() = 0;  // as opening the form again does
  s.gm.calcularEncuentros();
  EXPECT_EQ(s.random.draws.size(), 201u);
  EXPECT_EQ(count(), 100);
}

TEST_F(Request, TheCountHoldsAtTheTopOfItsRangeInsteadOfWrappingBack) {
  s.onlySources({});  // every attempt fails at its first creature
  s.fill("4", "5", "1", 2);
  // A count wrapped back below 100 would start a run of some two billion attempts: the second
  // attempt's draw ends it by taking the difficulty away, so that it stops at once.
  s.random.fallback = [this](int min, int) {
    // This also happens on the second request's only draw, where it changes nothing because no
    // further attempt follows to read the difficulty.
    if (s.random.draws.size() > 1) s.dropdowns[0]->value = 0;
    return min;
  };
  for (const std::int32_t before : {2147483646, 2147483647}) {
    count() = before;
    s.gm.calcularEncuentros();
    EXPECT_EQ(count(), 2147483647) << "from " << before;
    EXPECT_EQ(s.messageLabel->text, kNoCombinations) << "from " << before;
    s.gm.cerrarMensaje();
  }
  EXPECT_EQ(s.random.draws.size(), 2u) << "one attempt per request";
}

// The smallest pattern has one enemy, so drawing again until one fits would never end here. The
// attempt has to fail before its first draw, which the empty list of draws confirms.
TEST_F(Request, MaxEnemiesBelowOneFitsNoPatternSoEveryAttemptFailsWithoutDrawing) {
  for (const char* maxEnemies : {"0", "-3", "-2147483648"}) {
    count() = 0;
    s.fill("4", "5", maxEnemies, 2);
    s.gm.calcularEncuentros();
    EXPECT_EQ(count(), 100) << maxEnemies;
    EXPECT_EQ(s.messageLabel->text, kNoCombinations) << maxEnemies;
    EXPECT_TRUE(onForm());
    EXPECT_TRUE(s.cards().empty());
  }
  EXPECT_TRUE(s.random.draws.empty());
}

TEST_F(Request, FailedAttemptsAreRetriedUntilOneSucceeds) {
  s.fill("4", "24", "8", 2);  // 1228800 XP: {1} and {1, 1} need a bucket past the last one
  // The first two draws are the patterns of two attempts that fail. The third attempt draws {8},
  // which leaves 1228800 / 8 = 153600 XP for each creature, a CR 18, and the last draw picks the
  // first of those.
  s.random.push({0, 1, 9, 0});
  s.gm.calcularEncuentros();
  EXPECT_TRUE(onResults());
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(lineTexts(), (Texts{"APL: 24", "CR: 24", "XP: 1228800", "Total XP:1228800"}));
  ASSERT_EQ(s.cards().size(), 1u);
  EXPECT_EQ(EncounterPanels::labelTexts(*s.cards()[0])[0], "CR18 A x8");
  EXPECT_FALSE(messageShown());
}

TEST_F(Request, AnAttemptThatFailsAtTheCardsLeavesItsCardBehind) {
  // Without its fifth child the template still gives a copy, but the copy cannot be filled in
  // completely. The attempt therefore fails after all four lines are written and the card is in
  // the container.
  s.scene.destroy(*s.cardTemplate.children()[4]);
  s.fill("4", "5", "1", 2);
  drawFirstOfEverything();
  s.gm.calcularEncuentros();
  EXPECT_EQ(s.messageLabel->text, kNoCombinations);
  EXPECT_EQ(lineTexts(), (Texts{"APL: 5", "CR: 5", "XP: 1600", "Total XP:1600"}));
  const auto cards = s.cards();
  ASSERT_EQ(cards.size(), 100u);
  // The numbering starts over with each attempt, so the hundred cards all bear the name of a first
  // entry.
  for (const auto* card : cards) EXPECT_EQ(card->name(), "Encuentro0");
  EXPECT_TRUE(onForm());
}

// Each case also shows where in the attempt it fails: the lines written before that point stay.
TEST_F(Request, AFormOrScreenShortOfItsWidgetsFailsEveryAttempt) {
  // The three stages at which an attempt can stop: before the first line, after the budget but
  // before creatures are found, and after the total, when the cards or the screen are at fault.
  const Texts none{"-", "-", "-", "-"};
  const Texts budget{"APL: 5", "CR: 5", "XP: 1600", "-"};
  const Texts all{"APL: 5", "CR: 5", "XP: 1600", "Total XP:1600"};
  const struct {
    const char* what;
    std::function<void(RequestScene&)> breakScene;
    Texts lines;
  } cases[] = {
      {"two number fields", [](RequestScene& t) { t.scene.destroy(*t.scene.find("MaxEnemies")); }, none},
      {"three result lines",
       [](RequestScene& t) { t.scene.destroy(*t.scene.find("TotalXP")); },
       {"APL: 5", "CR: 5", "XP: 1600"}},
      {"no drop-down",
       [](RequestScene& t) {
         // All five have to go: with only the first one gone, the next would move up to index 0
         // and be read as the difficulty.
         for (const char* name :
              {"Difficulty", "Any Size", "Any Criature Type", "Any Environment", "Any Planet"})
           t.scene.destroy(*t.scene.find(name));
       },
       none},
      {"a filter index that names no option", [](RequestScene& t) { t.dropdowns[4]->value = 1; }, budget},
      {"no card template", [](RequestScene& t) { t.gm.enemigo = nullptr; }, all},
      {"no container", [](RequestScene& t) { t.gm.contenedorEnemigos = nullptr; }, all},
      {"no results screen", [](RequestScene& t) { t.gm.canvasResultadosEncuentros = nullptr; }, none},
  };
  for (const auto& c : cases) {
    RequestScene t;
    t.fill("4", "5", "1", 2);
    t.random.fallback = [](int min, int) { return min; };
    c.breakScene(t);
    t.gm.calcularEncuentros();
    EXPECT_EQ(Access::numEncuentros(t.gm), 100) << c.what;
    EXPECT_EQ(t.messageLabel->text, kNoCombinations) << c.what;
    EXPECT_TRUE(t.form.activeSelf()) << c.what;
    Texts lines;
    // Looked up again from the panel because one case destroys the fourth label and expects just
    // three texts.
    for (const engine::TextLabel* line : engine::findAll<engine::TextLabel>(t.results))
      lines.push_back(line->text);
    EXPECT_EQ(lines, c.lines) << c.what;
  }
}

// No difficulty is chosen, so each attempt tries to show its message and fails for want of the
// label, which counts as a failed attempt. The closing message then throws out of the request
// itself. The box stays hidden, so its text is set before it is shown.
TEST_F(Request, AMessageBoxWithoutItsLabelFailsTheDifficultyMessageAndThenTheRequest) {
  s.scene.destroy(*s.scene.find("Texto"));
  EXPECT_THROW(s.gm.calcularEncuentros(), std::out_of_range);
  EXPECT_EQ(count(), 100) << "the first message fails inside the attempt, the last one outside it";
  EXPECT_FALSE(messageShown());
}

TEST_F(Request, GeneratingAgainReplacesTheCards) {
  s.fill("4", "5", "1", 2);
  drawFirstOfEverything();
  s.gm.calcularEncuentros();
  ASSERT_TRUE(onResults());
  s.random.fallback = {};
  // Pattern {1}, then the second creature: "CR5 B" can be told apart from the "CR5 A" of the first
  // request.
  s.random.push({0, 1});
  s.gm.mostrarMensaje("still open");
  s.gm.reloadEncounters();
  ASSERT_EQ(s.cards().size(), 1u);
  EXPECT_EQ(EncounterPanels::labelTexts(*s.cards()[0])[0], "CR5 B");
  EXPECT_TRUE(onResults());
  EXPECT_TRUE(messageShown()) << "a success changes only the form and the results screen";
}

// The old cards are removed before the new attempts, so a failing reload does not bring them back.
// The screen is not switched either, and the message appears over empty results.
TEST_F(Request, GeneratingAgainWhenEveryAttemptFailsLeavesTheResultsEmptyUnderTheMessage) {
  s.fill("4", "5", "1", 2);
  drawFirstOfEverything();
  s.gm.calcularEncuentros();
  ASSERT_EQ(s.cards().size(), 1u);
  s.onlySources({});
  s.gm.reloadEncounters();
  EXPECT_TRUE(s.cards().empty());
  EXPECT_TRUE(onResults());
  EXPECT_TRUE(messageShown());
  EXPECT_EQ(s.messageLabel->text, kNoCombinations);
  EXPECT_EQ(count(), 100) << "generating again does not reset the count";

  // From 0 a reload that resets the count ends at 100 as well; only a second one tells.
  s.gm.cerrarMensaje();
  const std::size_t drawsBefore = s.random.draws.size();
  s.gm.reloadEncounters();
  EXPECT_EQ(s.random.draws.size() - drawsBefore, 1u) << "after the message, one attempt per request";
  EXPECT_EQ(count(), 101);
  EXPECT_TRUE(messageShown());
  EXPECT_EQ(s.messageLabel->text, kNoCombinations);
  EXPECT_TRUE(onResults()) << "closing the message box left the results screen as it was";
}

TEST_F(Request, ClearingTheFormLeavesTheMessageBoxCountLinesAndCardsAndGeneratingAsksForADifficulty) {
  s.fill("4", "5", "1", 2);
  drawFirstOfEverything();
  s.gm.calcularEncuentros();
  ASSERT_EQ(s.cards().size(), 1u);
  // Other values than those of the request, so that the lines and cards below can only come from
  // the earlier request and the cleared fields from clearOpciones.
  s.fill("4", "5", "3", 4);
  s.gm.mostrarMensaje("open");
  count() = 120;

  s.gm.clearOpciones();
  for (const auto* field : s.fields) EXPECT_EQ(field->text, "");
  for (const auto* dropdown : s.dropdowns) EXPECT_EQ(dropdown->value, 0);
  EXPECT_TRUE(messageShown());
  EXPECT_EQ(count(), 120);
  EXPECT_EQ(lineTexts(), (Texts{"APL: 5", "CR: 5", "XP: 1600", "Total XP:1600"})) << "the lines stay";
  EXPECT_EQ(cardNames(), Texts{"CR5 A"}) << "the cards stay";
  EXPECT_TRUE(onResults());

  s.gm.cerrarMensaje();
  s.gm.calcularEncuentros();
  EXPECT_EQ(s.messageLabel->text, "Select a difficulty");
}

// Leaving the results takes away the cards on screen but not the entries behind them, and the
// count of 120 stays too. A failing request made now would get one attempt.
TEST_F(Request, GoingBackToTheFormRemovesTheCardsAndKeepsTheResultList) {
  s.fill("4", "5", "1", 2);
  drawFirstOfEverything();
  s.gm.calcularEncuentros();
  ASSERT_EQ(s.cards().size(), 1u);
  count() = 120;  // as a failed reload on the results screen leaves it
  s.gm.cerrarEncuentros();
  EXPECT_TRUE(s.cards().empty());
  EXPECT_TRUE(onForm());
  EXPECT_EQ(count(), 120);
  EXPECT_EQ(Access::resultados(s.gm).size(), 1u);
  EXPECT_EQ(lineTexts(), (Texts{"APL: 5", "CR: 5", "XP: 1600", "Total XP:1600"})) << "the lines stay";
}

}  // namespace
