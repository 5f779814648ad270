/*
 * Builds one result card per chosen record by copying a template into a container, then removes
 * the cards by name. A build sizes the container first, and then copies, names, lays out and fills
 * one card after another, so a failure leaves the earlier steps in place. Removal looks up a fixed
 * range of names and does not depend on the list that was built. The tests share a scene and swap
 * the template, container or records to reach each case.
 */
#include "encounter/result_cards.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "encounter_scene.h"
#include "testing/failure.h"

namespace {

using namespace encounter_test;
using Texts = std::vector<std::string>;

// Each test gets a fresh scene with two records of known values. The template and container are
// held as pointers so that a test can replace them or set them to null before calling build.
struct ResultCards : ::testing::Test {
  EncounterScene s;
  catalogue::RecordRef drone;
  catalogue::RecordRef ooze;
  // What the cards are made from and of, as the app's fields would hold them.
  std::vector<catalogue::RecordRef> resultados;
  engine::SceneObject* cardTemplate = &s.cardTemplate;
  engine::SceneObject* container = s.container;

  ResultCards() {
    s.listaEnemies = bucketsOf({row("Drone", "1/2", "DS", "small", "construct", "any", "any", "3 53"),
                                row("Ooze", "7", "AA", "large", "ooze", "any", "any", "88")});
    // The records are fetched by bucket: CR 1/2 sits in bucket 1 and CR 7 in bucket 8.
    drone = (*s.listaEnemies)[1][0];
    ooze = (*s.listaEnemies)[8][0];
  }

  void build() { encounter::buildResultCards(resultados, s.scene, cardTemplate, container); }
  // Stores the entries in the fixture, so a later build() without arguments uses the same list
  // again.
  void build(std::vector<catalogue::RecordRef> entries) {
    resultados = std::move(entries);
    build();
  }
  void remove() { encounter::removeResultCards(s.scene); }

  // Makes a new record that differs in name alone, so the other labels of a group's card match
  // those of the single creature.
  catalogue::RecordRef group(const catalogue::RecordRef& record, const std::string& name) {
    return std::make_shared<const catalogue::EnemyRecord>(record->renamed(name));
  }
};

TEST_F(ResultCards, OneEntryMakesOneCardInTheContainer) {
  build({drone});
  // The container gets 310 of height per entry, 10 more than a card's 300, and its width of 480 is
  // kept.
  EXPECT_EQ(s.container->get<engine::RectTransform>()->sizeDelta, (engine::Vec2{480.0f, 310.0f}));
  const auto cards = s.cards();
  ASSERT_EQ(cards.size(), 1u);
  engine::SceneObject& card = *cards[0];
  EXPECT_EQ(card.name(), "Encuentro0");
  EXPECT_EQ(card.parent(), s.container);
  const auto& rect = *card.get<engine::RectTransform>();
  // The template is scaled by 2, so a scale of 1 shows that the card's own scale is reset after
  // the copy.
  EXPECT_EQ(rect.localScale, (engine::Vec3{1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(rect.anchorMin, (engine::Vec2{0.0f, 1.0f}));
  EXPECT_EQ(rect.anchorMax, (engine::Vec2{1.0f, 1.0f}));
  EXPECT_EQ(rect.pivot, (engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(rect.sizeDelta, (engine::Vec2{0.0f, 300.0f}));
  EXPECT_EQ(EncounterScene::labelTexts(card),
            (Texts{"Drone", "CR: 1/2", "Size: small", "Type:\nconstruct", "Source:\nDS - 3 53"}));
  EXPECT_EQ(EncounterScene::labelTexts(s.cardTemplate)[0], "Name") << "the template keeps its texts";
  EXPECT_EQ(s.cardTemplate.get<engine::RectTransform>()->localScale, (engine::Vec3{2.0f, 2.0f, 2.0f}));
}

TEST_F(ResultCards, FourEntriesMakeFourCardsInListOrder) {
  // The same record may appear twice: each entry gets its own card, numbered by its position in
  // the list. Four entries give 4 x 310 = 1240.
  build({ooze, drone, drone, group(drone, "Drone x5")});
  EXPECT_EQ(s.container->get<engine::RectTransform>()->sizeDelta.y, 1240.0f);
  const auto cards = s.cards();
  ASSERT_EQ(cards.size(), 4u);
  const Texts names[] = {
      {"Ooze", "CR: 7", "Size: large", "Type:\nooze", "Source:\nAA - 88"},
      {"Drone", "CR: 1/2", "Size: small", "Type:\nconstruct", "Source:\nDS - 3 53"},
      {"Drone", "CR: 1/2", "Size: small", "Type:\nconstruct", "Source:\nDS - 3 53"},
      // A group shows its count in the name and one creature's CR.
      {"Drone x5", "CR: 1/2", "Size: small", "Type:\nconstruct", "Source:\nDS - 3 53"},
  };
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i]->name(), "Encuentro" + std::to_string(i));
    EXPECT_EQ(EncounterScene::labelTexts(*cards[i]), names[i]) << "card " << i;
  }
}

TEST_F(ResultCards, LabelsAfterTheFirstAppendToTheTemplateText) {
  auto labels = engine::findAll<engine::TextLabel>(s.cardTemplate);
  // With the template's captions gone, what the build itself writes becomes visible: bare values,
  // and a line break before the type and the source. The first label is replaced instead of
  // appended to, and a sixth label is left as it was.
  for (engine::TextLabel* label : labels) label->text.clear();
  s.cardTemplate.createChild("Extra").add<engine::TextLabel>({"kept"});
  build({drone});
  ASSERT_EQ(s.cards().size(), 1u);
  EXPECT_EQ(EncounterScene::labelTexts(*s.cards()[0]),
            (Texts{"Drone", "1/2", "small", "\nconstruct", "\nDS - 3 53", "kept"}));
}

TEST_F(ResultCards, NoEntriesMakeNoCardAndAnEmptyContainer) {
  // Starts from the height of two cards, so the 0 expected below can only come from the build.
  s.container->get<engine::RectTransform>()->sizeDelta.y = 620.0f;
  build({});
  EXPECT_TRUE(s.cards().empty());
  EXPECT_EQ(s.container->get<engine::RectTransform>()->sizeDelta, (engine::Vec2{480.0f, 0.0f}));
}

TEST_F(ResultCards, ATemplateShortOfLabelsFailsAfterWritingTheLabelsItHas) {
  // Goes from the back: destroying child 3 first would shift the last child down to its position.
  s.scene.destroy(*s.cardTemplate.children()[4]);
  s.scene.destroy(*s.cardTemplate.children()[3]);
  resultados = {drone, ooze};
  EXPECT_EQ(support::failureOf<std::out_of_range>([&] { build(); }),
            "the card template has 3 text labels; a result card needs 5");
  const auto cards = s.cards();
  ASSERT_EQ(cards.size(), 1u) << "the failed card stays; no second card is made";
  EXPECT_EQ(cards[0]->name(), "Encuentro0");
  // The rectangle is already laid out when the fourth label turns out to be missing, so the failed
  // card has its final size.
  EXPECT_EQ(cards[0]->get<engine::RectTransform>()->sizeDelta, (engine::Vec2{0.0f, 300.0f}));
  EXPECT_EQ(EncounterScene::labelTexts(*cards[0]), (Texts{"Drone", "CR: 1/2", "Size: small"}));
  // 2 x 310: the height counts both entries although the second was never copied.
  EXPECT_EQ(s.container->get<engine::RectTransform>()->sizeDelta.y, 620.0f);
}

TEST_F(ResultCards, ACardLeftByATemplateWithoutARectangleIsNamedAndRemoved) {
  engine::SceneObject& bare = s.scene.create("BareCard");
  // Five labels are enough for a card, so the rectangle is the one thing this template lacks.
  for (int i = 0; i < 5; ++i) bare.createChild("Label" + std::to_string(i)).add<engine::TextLabel>();
  cardTemplate = &bare;
  resultados = {drone};
  EXPECT_EQ(support::failureOf<std::logic_error>([&] { build(); }), "the card template has no rectangle");
  ASSERT_EQ(s.cards().size(), 1u);
  // The copy bears its name before its rectangle is looked up, which is what lets the removal by
  // name find it.
  EXPECT_EQ(s.cards()[0]->name(), "Encuentro0");
  remove();
  EXPECT_TRUE(s.cards().empty());
}

TEST_F(ResultCards, AnAbsentTemplateOrContainerFails) {
  resultados = {drone};
  cardTemplate = nullptr;
  EXPECT_EQ(support::failureOf<std::logic_error>([&] { build(); }),
            "the card template is not set in the scene");
  EXPECT_EQ(s.container->get<engine::RectTransform>()->sizeDelta.y, 310.0f)
      << "the height is set before the copy";
  container = nullptr;
  // The template is put back so that the container is the only thing absent.
  cardTemplate = &s.cardTemplate;
  EXPECT_EQ(support::failureOf<std::logic_error>([&] { build(); }),
            "the card container is not set in the scene");
  EXPECT_TRUE(s.cards().empty());
}

TEST_F(ResultCards, RemovalDestroysWhateverBearsTheHundredNames) {
  build({drone, ooze});
  build({drone});  // a build removes nothing: a second "Encuentro0" stands beside the first
  // The hundred names run from Encuentro0 to Encuentro99, so Encuentro100 is the first one that
  // removal leaves alone.
  s.scene.create("Encuentro99");
  s.scene.create("Encuentro100");
  s.container->get<engine::RectTransform>()->sizeDelta.y = 930.0f;

  remove();
  ASSERT_EQ(s.cards().size(), 1u) << "one lookup per name destroys one object per name";
  EXPECT_EQ(s.cards()[0]->name(), "Encuentro0");
  EXPECT_EQ(s.scene.find("Encuentro99"), nullptr);
  EXPECT_NE(s.scene.find("Encuentro100"), nullptr);
  EXPECT_EQ(s.container->get<engine::RectTransform>()->sizeDelta.y, 930.0f) << "removal keeps the height";

  // The first pass took one Encuentro0 and the Encuentro1; a second pass is needed for the
  // remaining duplicate.
  remove();
  EXPECT_TRUE(s.cards().empty());
  EXPECT_NO_THROW(remove()) << "nothing to remove is no failure";
}

TEST_F(ResultCards, ClosingTheResultsRemovesTheCardsAndGoesBackToTheForm) {
  build({drone, ooze});
  s.form.setActive(false);
  s.results.setActive(true);
  encounter::backToForm(s.scene, &s.form, &s.results);
  EXPECT_TRUE(s.cards().empty());
  EXPECT_TRUE(s.form.activeSelf());
  EXPECT_FALSE(s.results.activeSelf());

  // The panels are switched by hand to the results again, since the call above has already gone
  // back to the form.
  s.form.setActive(false);
  s.results.setActive(true);
  encounter::backToForm(s.scene, &s.form, &s.results);  // with no cards left
  EXPECT_TRUE(s.form.activeSelf());
  EXPECT_FALSE(s.results.activeSelf());
}

}  // namespace
