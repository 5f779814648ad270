// Each rule holds for the app as it is and breaks for an app that goes wrong: the state a fault
// would leave is planted in the real app behind the rules' back, and the next event names it.
#include <gtest/gtest.h>

#include <functional>

#include "catalogue/catalogue_rows.h"
#include "exerciser/invariants.h"
#include "exerciser_support.h"
#include "testing/game_manager_access.h"

namespace {

using exerciser::Panel;
using exerciser::Session;
using exerciser_test::breaks;
using exerciser_test::Broken;
using exerciser_test::fill;
using exerciser_test::kNothing;
using exerciser_test::press;
namespace rules = exerciser::rules;

engine::SceneObject& panel(Session& s, Panel p) { return exerciser::panelOf(s.app(), p); }
engine::SceneObject& container(Session& s) { return *s.app().game.contenedorEnemigos; }
std::vector<engine::TextLabel*> labelsOf(engine::SceneObject& object) {
  return engine::findAll<engine::TextLabel>(object);
}
std::int32_t& count(Session& s) { return GameManagerTestAccess::numEncuentros(s.app().game); }

// A party of four at level 5, one enemy at most, difficulty 3: CR 6 and 2400 XP, one creature.
void encounter(Session& s) {
  ASSERT_EQ(press(s, "openForm"), Broken{});
  ASSERT_EQ(fill(s, "4", "5", "1", 3), Broken{});
  ASSERT_EQ(press(s, "generate"), Broken{});
}

TEST(Rules, AnEncounterKeepsEveryRule) {
  Session s(7);
  ASSERT_EQ(s.startUp(), Broken{});
  encounter(s);
  EXPECT_EQ(s.screen().top, Panel::results);
  const auto lines = labelsOf(panel(s, Panel::results));
  EXPECT_EQ(lines[0]->text, "APL: 5");
  EXPECT_EQ(lines[1]->text, "CR: 6");
  EXPECT_EQ(lines[2]->text, "XP: 2400");
  EXPECT_EQ(lines[3]->text, "Total XP:2400");
  ASSERT_EQ(container(s).children().size(), 1u);
  EXPECT_EQ(labelsOf(*container(s).children()[0])[1]->text, "CR: 6");
  EXPECT_EQ(press(s, "generateAgain"), Broken{});
  EXPECT_EQ(press(s, "backToForm"), Broken{});
  EXPECT_TRUE(container(s).children().empty());
}

// What a fault could leave on the results screen after an encounter, and the rule that names it.
TEST(Rules, EachRuleBreaksForTheStateAFaultLeaves) {
  const struct {
    const char* fault;
    std::function<void(Session&)> plant;
    const char* rule;
  } cases[] = {
      {"a wrong APL line", [](Session& s) { labelsOf(panel(s, Panel::results))[0]->text = "APL: 6"; },
       rules::kLines},
      {"a count left between 1 and 99", [](Session& s) { count(s) = 50; }, rules::kIdleCount},
      {"a count off by one", [](Session& s) { count(s) = 101; }, rules::kCount},
      {"a card misnamed", [](Session& s) { container(s).children()[0]->setName("Encuentro7"); },
       rules::kOneCardPerEntry},
      {"a card too many",
       [](Session& s) {
         s.app().scene.setParent(s.app().scene.instantiate(*container(s).children()[0]), container(s));
       },
       rules::kOneCardPerEntry},
      {"a container of the wrong height",
       [](Session& s) { container(s).get<engine::RectTransform>()->sizeDelta.y = 620.0f; },
       rules::kOneCardPerEntry},
      {"a card of another creature",
       [](Session& s) { labelsOf(*container(s).children()[0])[0]->text = "Somebody"; }, rules::kCardsShow},
      {"a card of another CR", [](Session& s) { labelsOf(*container(s).children()[0])[1]->text = "CR: 7"; },
       rules::kXpAddsUp},
      {"a group count the total does not hold",
       [](Session& s) { labelsOf(*container(s).children()[0])[0]->text += " x2"; }, rules::kXpAddsUp},
      {"a card under another name in the scene", [](Session& s) { s.app().scene.create("Encuentro3"); },
       rules::kOneCardPerEntry},
      {"the form shown beside the results", [](Session& s) { panel(s, Panel::form).setActive(true); },
       rules::kOneMainScreen},
      {"the start screen shown again", [](Session& s) { panel(s, Panel::start).setActive(true); },
       rules::kPanelChanges},
      {"a message of another text",
       [](Session& s) {
         labelsOf(panel(s, Panel::message))[0]->text = "Something went wrong";
         panel(s, Panel::message).setActive(true);
       },
       rules::kTwoTexts},
      {"a form field changed behind the user's back",
       [](Session& s) { engine::findAll<engine::TextInput>(panel(s, Panel::form))[0]->text = "5"; },
       rules::kForm},
      {"a toggle changed behind the user's back",
       [](Session& s) { engine::findAll<engine::Toggle>(panel(s, Panel::form))[3]->isOn = false; },
       rules::kForm},
      {"an address opened", [](Session& s) { s.driver().application().openUrl("https://example.org"); },
       rules::kPlatform},
      {"a line of an error in the log",
       [](Session& s) { s.driver().application().log("routine ended by an error"); }, rules::kLog},
      {"the SDK asked outside the cycle",
       [](Session& s) { GameManagerTestAccess::interstitial(s.app().game)->isLoaded(); },
       "the adverts follow their cycle"},
  };
  for (const auto& c : cases) {
    Session s(7);
    encounter(s);
    if (HasFatalFailure()) return;
    c.plant(s);
    EXPECT_TRUE(breaks(s.send(kNothing), c.rule)) << c.fault << " should break: " << c.rule;
  }
}

TEST(Rules, AFullScreenAdvertComesAfterTheIntervalAndStaysUntilClosed) {
  Session s(7);
  for (int minute = 0; minute < 100 && !s.screen().advertOnScreen; ++minute) {
    ASSERT_EQ(s.send(exerciser::Wait{60.0, 60.0}), Broken{}) << "minute " << minute;
  }
  ASSERT_TRUE(s.screen().advertOnScreen);
  EXPECT_GE(s.driver().realTime(), 180.0);
  s.app().ads.closeFullScreenAdvert();
  EXPECT_TRUE(breaks(s.send(exerciser::Wait{0.0, 0.0}), rules::kAdvertOnScreen));
}

TEST(Rules, ACardLeftBehindByGoingBackToTheFormBreaksTheirRule) {
  Session s(7);
  encounter(s);
  // A name past the hundred that the removal looks up is never found.
  container(s).children()[0]->setName("Encuentro100");
  EXPECT_TRUE(breaks(press(s, "backToForm"), rules::kNoCardSurvives));
}

TEST(Rules, ARequestThatDrawsOtherwiseThanItsRecipesBreaksTheirRule) {
  // The app reads no source ticked where the user left them all on: its attempts fail before
  // any creature is drawn, where the user's form has creatures to draw.
  Session s(7);
  ASSERT_EQ(press(s, "openForm"), Broken{});
  ASSERT_EQ(fill(s, "4", "5", "3", 2), Broken{});
  for (engine::Toggle* toggle : engine::findAll<engine::Toggle>(panel(s, Panel::form))) toggle->isOn = false;
  EXPECT_TRUE(breaks(press(s, "generate"), rules::kDraws));
}

// How a request ended on screen against how its attempts say it must end.
TEST(Rules, ARequestMustEndAsItsAttemptsSay) {
  using Outcome = exerciser::ExpectedRequest::Outcome;
  const exerciser::ReferenceCatalogue catalogue(catalogue::catalogueRows());
  const struct {
    const char* what;
    Outcome due;
    const char* message;  // shown in the box; none when null
    const char* rule;
  } cases[] = {
      {"the message after an attempt that could succeed", Outcome::success,
       "There are no possible combinations", rules::kNoCombinations},
      {"results not shown after a success", Outcome::success, nullptr, rules::kSuccessShowsResults},
      {"no message when every attempt failed", Outcome::noPossibleCombinations, nullptr,
       rules::kMessageAtTheEnd},
      {"the difficulty asked for although one is chosen", Outcome::noPossibleCombinations,
       "Select a difficulty", rules::kSelectADifficulty},
      {"no message without a difficulty", Outcome::selectADifficulty, nullptr, rules::kSelectADifficulty},
  };
  for (const auto& c : cases) {
    Session s(7);
    ASSERT_EQ(press(s, "openForm"), Broken{});
    if (c.message != nullptr) {
      labelsOf(panel(s, Panel::message))[0]->text = c.message;
      panel(s, Panel::message).setActive(true);
    }
    exerciser::ExpectedRequest due;
    due.outcome = c.due;
    due.attempts = 1;
    due.patterns = {0};
    Broken broken;
    rules::checkRequest(s.app(), {due, s.expected().form, 0}, catalogue, broken);
    EXPECT_TRUE(breaks(broken, c.rule)) << c.what << " should break: " << c.rule;
  }
}

TEST(Rules, FailuresPiledUpToTheTopOfTheRangeKeepTheCountThere) {
  Session s(7);
  ASSERT_EQ(press(s, "openForm"), Broken{});
  ASSERT_EQ(fill(s, "4", "5", "x", 2), Broken{});  // a rejected number: every attempt fails
  ASSERT_EQ(press(s, "generate"), Broken{});
  ASSERT_EQ(press(s, "close"), Broken{});
  ASSERT_EQ(s.send(exerciser::FailuresPileUp{2147483647}), Broken{});
  EXPECT_EQ(press(s, "generate"), Broken{});
  EXPECT_EQ(count(s), 2147483647);
}

// A request out of luck after an encounter brings the message over the results screen, and
// "Generate again" then makes one attempt from the count the message left.
TEST(Rules, OutOfLuckBringsTheMessageOverTheResultsAndGenerateAgainThenTriesOnce) {
  const exerciser::ReferenceCatalogue catalogue(catalogue::catalogueRows());
  Session s(7);
  ASSERT_EQ(press(s, "openForm"), Broken{});
  // Up to eight enemies at CR 12 (party of four at level 10, difficulty 4), of one size: some
  // patterns find their creatures, others point to a bucket with none of that size.
  ASSERT_EQ(fill(s, "4", "10", "8", 4), Broken{});
  std::size_t size = 1;
  for (; size < s.screen().options[1]; ++size) {
    ASSERT_EQ(s.send(exerciser::Choose{1, size}), Broken{});
    const auto failing = exerciser::patternsThatFail(s.expected().form, catalogue);
    if (!failing.empty() && failing.size() < 10 &&
        exerciser::formCanGiveAnEncounter(s.expected().form, catalogue))
      break;
  }
  ASSERT_LT(size, s.screen().options[1]) << "no size leaves some patterns failing and some not";
  for (int tries = 0; tries < 20 && s.screen().top != Panel::results; ++tries) {
    ASSERT_EQ(press(s, s.screen().top == Panel::message ? "close" : "generate"), Broken{});
  }
  ASSERT_EQ(s.screen().top, Panel::results);

  ASSERT_EQ(s.send(exerciser::OutOfLuck{}), Broken{});
  ASSERT_EQ(press(s, "generateAgain"), Broken{});
  EXPECT_EQ(s.screen().top, Panel::message);
  EXPECT_EQ(count(s), 100);
  ASSERT_EQ(press(s, "close"), Broken{});
  ASSERT_EQ(s.send(exerciser::OutOfLuck{}), Broken{});
  EXPECT_EQ(press(s, "generateAgain"), Broken{});
  EXPECT_EQ(count(s), 101) << "one more attempt, and it failed";
  EXPECT_EQ(s.tally().retriesAfterMessage, 1u);
  EXPECT_EQ(s.tally().outOfLuck, 2u);
}

}  // namespace
