/*
 * Reads a filled-in request form, clears it, and checks the errors raised when the form or the
 * results screen lacks widgets. Reading returns the texts unparsed, so turning them into numbers
 * is left to the caller. Widgets are reached by position, and a shortage shows up when a missing
 * position is used.
 */
#include "encounter/request_form.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "encounter/result_lines.h"
#include "encounter_scene.h"
#include "testing/failure.h"

namespace {

using encounter_test::EncounterScene;

TEST(RequestForm, ReadsTheDifficultyAndTheNumberTextsAsTheyStand) {
  EncounterScene s;
  // The leading space and the plus sign must come back untouched, and the empty field as an empty
  // string.
  s.fill(" 4", "+5", "", 3);
  EXPECT_EQ(encounter::difficultyIndex(&s.form), 3);
  const encounter::FormNumberTexts texts = encounter::formNumberTexts(&s.form);
  EXPECT_EQ(texts.partySize, " 4");
  EXPECT_EQ(texts.partyLevel, "+5");
  EXPECT_EQ(texts.maxEnemies, "");
}

TEST(RequestForm, ClearingEmptiesTheFieldsAndResetsTheDropDownsOnly) {
  EncounterScene s;
  s.fill("4", "5", "3", 4);
  // Starts at 1 because drop-down 0 is the difficulty, which fill has already set to 4; now each
  // drop-down can show a reset.
  for (std::size_t d = 1; d < s.dropdowns.size(); ++d) s.setFilter(d, {"a", "b"}, "b");
  s.onlySources({"PW", "TDA"});

  encounter::clearForm(&s.form);
  for (const auto* field : s.fields) EXPECT_EQ(field->text, "");
  for (const auto* dropdown : s.dropdowns) EXPECT_EQ(dropdown->value, 0);
  // Clearing leaves the toggles alone, so the choice made by onlySources survives.
  EXPECT_TRUE(s.toggles[4]->isOn);
  EXPECT_TRUE(s.toggles[11]->isOn);
  EXPECT_FALSE(s.toggles[0]->isOn);
  EXPECT_EQ(s.dropdowns[1]->options.size(), 3u) << "the options stay";
}

TEST(RequestForm, AFormOrScreenShortOfItsWidgetsSaysWhatItLacks) {
  EncounterScene s;
  s.scene.destroy(*s.scene.find("MaxEnemies"));
  EXPECT_EQ(support::failureOf<std::out_of_range>([&] { encounter::formNumberTexts(&s.form); }),
            "the encounter form has 2 text fields; a request needs 3");
  // With all five drop-downs gone the count is 0, while the need is 1, since reading the
  // difficulty uses just the first.
  for (const char* name : {"Difficulty", "Any Size", "Any Criature Type", "Any Environment", "Any Planet"})
    s.scene.destroy(*s.scene.find(name));
  EXPECT_EQ(support::failureOf<std::out_of_range>([&] { encounter::difficultyIndex(&s.form); }),
            "the encounter form has 0 drop-downs; a request needs 1");
  EXPECT_EQ(support::failureOf<std::logic_error>([&] { encounter::difficultyIndex(nullptr); }),
            "the encounter form is not set in the scene");

  // Building ResultLines with three labels succeeds, and the budget fits in them; only writing the
  // total, which needs the fourth, fails.
  s.scene.destroy(*s.scene.find("TotalXP"));
  const encounter::ResultLines lines(&s.results);
  lines.writeBudget({5, 6, 2400});
  EXPECT_EQ(s.lines[2]->text, "XP: 2400");
  EXPECT_EQ(support::failureOf<std::out_of_range>([&] { lines.writeTotalXp(2400); }),
            "the results screen has 3 text labels; a request needs 4");
  EXPECT_EQ(support::failureOf<std::logic_error>([&] { encounter::ResultLines{nullptr}; }),
            "the results screen is not set in the scene");
}

}  // namespace
