/*
 * Plays the app as a user does, on its own scene and the real catalogue: buttons are pressed by
 * caption and the outcome is read from the panels. Seeded draws make the results vary yet repeat
 * for a given seed. Since the creatures are not fixed, each card is traced back to a catalogue
 * row, and its CR, size, source and XP are judged from that row. The last test looks at the layout
 * alone, before the app has started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "catalogue/enemy_record.h"
#include "encounter/xp_tables.h"
#include "testing/app_scene.h"

namespace {

using app_test::Access;
using app_test::AppScene;
using app_test::press;
using catalogue::Field;

// What a user fills in on the form: a party of four at level 5, at most three enemies, the
// third difficulty.
void fillParty(AppScene& app) { app.fill("4", "5", "3", 3); }

// One card as the results screen shows it, traced back to the catalogue row it shows.
struct ShownCard {
  // Null when the card's texts match no row, so it has to be tested before use.
  const catalogue::Row* row = nullptr;
  // Stays 1 for a card whose name has no " x<n>" suffix.
  int count = 1;
};

// Labels are counted in the template's order: 0 the name, 1 the CR, 2 the size, 3 the type, 4 the
// source and page. A card with fewer labels makes at() throw.
std::string labelText(engine::SceneObject& card, std::size_t i) {
  return engine::findAll<engine::TextLabel>(card).at(i)->text;
}

// The catalogue row whose texts the card shows, with the group's size taken from a " x<n>"
// suffix of the name; no row when none fits every label.
ShownCard traceCard(engine::SceneObject& card) {
  const std::string name = labelText(card, 0);
  const std::string texts[] = {labelText(card, 1), labelText(card, 2), labelText(card, 3),
                               labelText(card, 4)};
  // Compares the four labels with their fixed prefixes. Names alone would not do, because the name
  // label may also carry the group's size.
  auto shows = [&](const catalogue::Row& r) {
    return texts[0] == "CR: " + std::string(r[Field::crText]) &&
           texts[1] == "Size: " + std::string(r[Field::size]) &&
           texts[2] == "Type:\n" + std::string(r[Field::creatureType]) &&
           texts[3] ==
               "Source:\n" + std::string(r[Field::sourceCode]) + " - " + std::string(r[Field::pageRef]);
  };
  for (const catalogue::Row& r : catalogue::catalogueRows()) {
    const std::string base(r[Field::name]);
    if (!shows(r)) continue;
    if (name == base) return {&r, 1};
    const std::string prefix = base + " x";
    // The name must be longer than the prefix: all_of is true for an empty range, and std::stoi
    // would then throw on an empty string. With a base of "Wolf", the name "Wolf x3" leaves "3"
    // and gives a count of 3.
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) {
      const std::string digits = name.substr(prefix.size());
      // Only digits may follow, so that a longer name which merely begins like this row's name
      // plus " x" is not taken for a group.
      if (std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
        return {&r, std::stoi(digits)};
      }
    }
  }
  return {};
}

// The scene owns the cards and these pointers only refer to them. Generating again or going back
// removes the cards, so the list has to be fetched anew after either.
std::vector<engine::SceneObject*> cardsOf(AppScene& app) {
  std::vector<engine::SceneObject*> cards;
  for (const auto& child : app.gm.contenedorEnemigos->children()) cards.push_back(child.get());
  return cards;
}

// Checks what the results screen shows after a successful request: the three budget lines, one
// named card per entry that shows a real creature, and a Total XP line that adds the cards up.
void expectResultsOfTheParty(AppScene& app, const std::string& what) {
  const auto lines = app.resultLines();
  EXPECT_EQ(lines.at(0)->text, "APL: 5") << what;
  EXPECT_EQ(lines.at(1)->text, "CR: 6") << what;
  EXPECT_EQ(lines.at(2)->text, "XP: 2400") << what;

  const auto cards = cardsOf(app);
  ASSERT_FALSE(cards.empty()) << what;
  EXPECT_LE(cards.size(), 4u) << what;
  // The container grows by 310 for each card, so three cards make it 930 high. Too great a height
  // would betray cards that were removed but still counted.
  EXPECT_EQ(app.gm.contenedorEnemigos->get<engine::RectTransform>()->sizeDelta.y, 310.0f * cards.size())
      << what;
  std::int64_t total = 0;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i]->name(), "Encuentro" + std::to_string(i)) << what;
    // True only if the card and everything above it are active, which also covers a results screen
    // that was never shown.
    EXPECT_TRUE(cards[i]->activeInHierarchy()) << what << ": card " << i << " is not on screen";
    const ShownCard shown = traceCard(*cards[i]);
    ASSERT_NE(shown.row, nullptr) << what << ": card " << i
                                  << " shows no catalogue creature: " << labelText(*cards[i], 0);
    // The total counts creatures, not cards: a card with " x2" at CR 5 adds 2 * 1600 = 3200. It is
    // worked out from the catalogue row, independently of the line it is compared with.
    total += std::int64_t{shown.count} * encounter::experiencString((*shown.row)[Field::crText]);
  }
  EXPECT_EQ(lines.at(3)->text, "Total XP:" + std::to_string(total)) << what;
}

struct SceneRequest : ::testing::Test {
  AppScene app;
  void SetUp() override {
    Access::start(app.gm);
    // The form is opened by its button because that also sets the attempt count to 0, from which
    // the counts in the tests below start.
    press(app.gm.canvasInicio, "Build an encounter");
  }
};

TEST_F(SceneRequest, AFilledFormShowsTheBudgetLinesAndCardsOfRealCreatures) {
  for (unsigned seed = 1; seed <= 25; ++seed) {
    // Reseeding ties each round to its own seed, so a failure can be repeated from the number in
    // its message without the rounds before it.
    app.draws.reseed(seed);
    fillParty(app);
    press(app.gm.canvasEncounter, "Generate encounter");
    ASSERT_FALSE(app.gm.canvasMensaje->activeSelf()) << "seed " << seed << ": " << app.message();
    EXPECT_FALSE(app.gm.canvasEncounter->activeSelf());
    EXPECT_TRUE(app.gm.canvasResultadosEncuentros->activeSelf());
    expectResultsOfTheParty(app, "seed " + std::to_string(seed));
    // Also readies the next round, which has to begin on the form with no cards left over.
    press(app.gm.canvasResultadosEncuentros, "Back to the form");
    EXPECT_TRUE(cardsOf(app).empty()) << "going back removes the cards";
  }
}

TEST_F(SceneRequest, TheCardsKeepToTheTickedSourcesAndTheChosenSize) {
  const std::set<std::string> unticked{"AA3", "AA4"};
  // A toggle's caption is the source code it lets through, the same code the catalogue rows carry.
  for (engine::Toggle* toggle : app.toggles()) toggle->isOn = unticked.count(toggle->caption) == 0;
  engine::Dropdown& size = *app.dropdowns().at(1);
  // Found by its text, so the test does not depend on the order of the options. The iterator has
  // to be checked before its distance from the start becomes the drop-down's value.
  const auto medium = std::find(size.options.begin(), size.options.end(), "medium");
  ASSERT_NE(medium, size.options.end());
  size.value = static_cast<int>(medium - size.options.begin());

  for (unsigned seed = 1; seed <= 15; ++seed) {
    app.draws.reseed(seed);
    fillParty(app);
    press(app.gm.canvasEncounter, "Generate encounter");
    ASSERT_TRUE(app.gm.canvasResultadosEncuentros->activeSelf()) << "seed " << seed << ": " << app.message();
    for (engine::SceneObject* card : cardsOf(app)) {
      const ShownCard shown = traceCard(*card);
      ASSERT_NE(shown.row, nullptr);
      EXPECT_EQ((*shown.row)[Field::size], "medium");
      EXPECT_EQ(unticked.count(std::string((*shown.row)[Field::sourceCode])), 0u) << labelText(*card, 4);
      EXPECT_NE((*shown.row)[Field::sourceCode], "CRB") << "no toggle names that book";
    }
    press(app.gm.canvasResultadosEncuentros, "Back to the form");
  }
}

TEST_F(SceneRequest, GeneratingAgainReplacesTheCardsAndGoingBackKeepsTheForm) {
  fillParty(app);
  press(app.gm.canvasEncounter, "Generate encounter");
  ASSERT_TRUE(app.gm.canvasResultadosEncuentros->activeSelf()) << app.message();
  // Cards left from the round before would upset the numbering from Encuentro0, the container's
  // height or the total, all of which the helper compares with the cards present.
  for (int again = 0; again < 5; ++again) {
    press(app.gm.canvasResultadosEncuentros, "Generate again");
    ASSERT_TRUE(app.gm.canvasResultadosEncuentros->activeSelf()) << app.message();
    expectResultsOfTheParty(app, "generated again " + std::to_string(again));
  }

  press(app.gm.canvasResultadosEncuentros, "Back to the form");
  EXPECT_TRUE(app.gm.canvasEncounter->activeSelf());
  EXPECT_FALSE(app.gm.canvasResultadosEncuentros->activeSelf());
  EXPECT_EQ(app.fields().at(0)->text, "4");
  EXPECT_EQ(app.dropdowns().at(0)->value, 3);

  press(app.gm.canvasEncounter, "Clear the form");
  for (const auto* field : app.fields()) EXPECT_EQ(field->text, "");
  for (const auto* dropdown : app.dropdowns()) EXPECT_EQ(dropdown->value, 0);
  // Clearing put the difficulty back to 0, so the request stops at its message and leaves the form
  // in view.
  press(app.gm.canvasEncounter, "Generate encounter");
  EXPECT_TRUE(app.gm.canvasMensaje->activeSelf());
  EXPECT_EQ(app.message(), "Select a difficulty");
  EXPECT_TRUE(app.gm.canvasEncounter->activeSelf()) << "the message box shows over the form";
  press(app.gm.canvasMensaje, "OK");
  EXPECT_FALSE(app.gm.canvasMensaje->activeSelf());
}

TEST_F(SceneRequest, OpeningTheFormAgainGivesAFailingRequestItsFullSeriesOfAttempts) {
  // With no source ticked no creature can be chosen, so every attempt fails whatever is drawn.
  for (engine::Toggle* toggle : app.toggles()) toggle->isOn = false;
  fillParty(app);
  press(app.gm.canvasEncounter, "Generate encounter");
  EXPECT_EQ(app.message(), "There are no possible combinations");
  EXPECT_EQ(Access::numEncuentros(app.gm), 100);
  // The message box is still open, but press calls the button's action directly and does not ask
  // whether anything covers it.
  press(app.gm.canvasEncounter, "Generate encounter");
  EXPECT_EQ(Access::numEncuentros(app.gm), 101) << "one more attempt only";

  press(app.gm.canvasEncounter, "Back to start");
  press(app.gm.canvasInicio, "Build an encounter");
  EXPECT_TRUE(app.gm.canvasMensaje->activeSelf()) << "the message box stays through the moves";
  // Opening the form is what resets the count. Without that the next request would make a single
  // attempt and end at 102.
  EXPECT_EQ(Access::numEncuentros(app.gm), 0);
  press(app.gm.canvasEncounter, "Generate encounter");
  EXPECT_EQ(Access::numEncuentros(app.gm), 100) << "a full series again";
}

TEST(SceneLayout, PanelsButtonsAndTheCardTemplateAreWhereTheAppLooksForThem) {
  AppScene app;
  const GameManager& gm = app.gm;
  // An ASSERT, because the lines below dereference these pointers.
  ASSERT_TRUE(gm.canvasInicio && gm.canvasEncounter && gm.canvasResultadosEncuentros && gm.canvasMensaje &&
              gm.canvasAboutUs && gm.contenedorEnemigos && gm.enemigo);
  EXPECT_TRUE(gm.canvasInicio->activeSelf());
  for (const engine::SceneObject* hidden :
       {gm.canvasEncounter, gm.canvasResultadosEncuentros, gm.canvasMensaje, gm.canvasAboutUs}) {
    EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
  }

  // Every button does something.
  for (const auto& panel : app.scene.root().children()) {
    // Hidden panels are searched too, since all but the start panel are inactive at this point.
    for (const engine::Button* button : engine::findAll<engine::Button>(*panel)) {
      EXPECT_TRUE(button->onClick) << panel->name() << ": " << button->caption;
    }
  }

  std::vector<std::string> codes;
  for (const auto* toggle : app.toggles()) {
    EXPECT_TRUE(toggle->isOn) << toggle->caption;
    codes.push_back(toggle->caption);
  }
  // The order counts as well as the codes, as the vectors are compared element by element.
  const std::vector<std::string> expectedCodes{"AA",  "AA2", "AA3", "AA4", "PW",  "DS",
                                               "AIT", "SS",  "DF",  "AS",  "TTC", "TDA"};
  EXPECT_EQ(codes, expectedCodes);
  EXPECT_EQ(app.fields().size(), 3u);
  EXPECT_EQ(app.dropdowns().size(), 5u);

  // The template: shown itself so its copies show, yet out of sight and outside the container,
  // with its five captions; the container lays its cards out.
  EXPECT_TRUE(gm.enemigo->activeSelf());
  // An inactive ancestor keeps the template out of sight. A copy takes over its active flag and
  // shows once it is placed under the visible container.
  EXPECT_FALSE(gm.enemigo->activeInHierarchy());
  for (const engine::SceneObject* p = gm.enemigo; p != nullptr; p = p->parent())
    EXPECT_NE(p, gm.contenedorEnemigos);
  // The order of these captions is the one by which labelText picks a card's labels.
  std::vector<std::string> captions;
  for (const auto* label : engine::findAll<engine::TextLabel>(*gm.enemigo)) captions.push_back(label->text);
  EXPECT_EQ(captions, (std::vector<std::string>{"Creature", "CR: ", "Size: ", "Type:", "Source:"}));
  EXPECT_NE(gm.contenedorEnemigos->get<engine::VerticalLayout>(), nullptr);
  // The container must be visible exactly when the results screen is; before the start neither is.
  EXPECT_TRUE(gm.contenedorEnemigos->activeInHierarchy() == gm.canvasResultadosEncuentros->activeSelf());

  // Nothing in the scene bears a card's name.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(app.scene.find("Encuentro" + std::to_string(i)), nullptr);
}

}  // namespace
