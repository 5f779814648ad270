#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "encounter/encounter_scene.h"

namespace {

using namespace encounter_test;
using Texts = std::vector<std::string>;

struct ResultCards : ::testing::Test {
  EncounterScene s;
  catalogue::RecordRef drone;
  catalogue::RecordRef ooze;

  ResultCards() {
    setCatalogue(s.gm, {row("Drone", "1/2", "DS", "small", "construct", "any", "any", "3 53"),
                        row("Ooze", "7", "AA", "large", "ooze", "any", "any", "88")});
    drone = (*Access::listaEnemies(s.gm))[1][0];
    ooze = (*Access::listaEnemies(s.gm))[8][0];
  }

  void build(std::vector<catalogue::RecordRef> entries) {
    Access::resultados(s.gm) = std::move(entries);
    Access::buildResultCards(s.gm);
  }

  catalogue::RecordRef group(const catalogue::RecordRef& record, const std::string& name) {
    return std::make_shared<const catalogue::EnemyRecord>(record->renamed(name));
  }
};

TEST_F(ResultCards, OneEntryMakesOneCardInTheContainer) {
  build({drone});
  EXPECT_EQ(s.container->get<engine::RectTransform>()->sizeDelta, (engine::Vec2{480.0f, 310.0f}));
  const auto cards = s.cards();
  ASSERT_EQ(cards.size(), 1u);
  engine::SceneObject& card = *cards[0];
  EXPECT_EQ(card.name(), "Encuentro0");
  EXPECT_EQ(card.parent(), s.container);
  const auto& rect = *card.get<engine::RectTransform>();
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
  for (engine::TextLabel* label : labels) label->text.clear();
  s.cardTemplate.createChild("Extra").add<engine::TextLabel>({"kept"});
  build({drone});
  EXPECT_EQ(EncounterScene::labelTexts(*s.cards()[0]),
            (Texts{"Drone", "1/2", "small", "\nconstruct", "\nDS - 3 53", "kept"}));
}

TEST_F(ResultCards, NoEntriesMakeNoCardAndAnEmptyContainer) {
  s.container->get<engine::RectTransform>()->sizeDelta.y = 620.0f;
  build({});
  EXPECT_TRUE(s.cards().empty());
  EXPECT_EQ(s.container->get<engine::RectTransform>()->sizeDelta, (engine::Vec2{480.0f, 0.0f}));
}

TEST_F(ResultCards, ATemplateShortOfLabelsFailsAfterWritingTheLabelsItHas) {
  s.scene.destroy(*s.cardTemplate.children()[4]);
  s.scene.destroy(*s.cardTemplate.children()[3]);
  Access::resultados(s.gm) = {drone, ooze};
  EXPECT_THROW(Access::buildResultCards(s.gm), std::out_of_range);
  const auto cards = s.cards();
  ASSERT_EQ(cards.size(), 1u) << "the failed card stays; no second card is made";
  EXPECT_EQ(cards[0]->name(), "Encuentro0");
  EXPECT_EQ(cards[0]->get<engine::RectTransform>()->sizeDelta, (engine::Vec2{0.0f, 300.0f}));
  EXPECT_EQ(EncounterScene::labelTexts(*cards[0]), (Texts{"Drone", "CR: 1/2", "Size: small"}));
  EXPECT_EQ(s.container->get<engine::RectTransform>()->sizeDelta.y, 620.0f);
}

TEST_F(ResultCards, ACardLeftByATemplateWithoutARectangleIsNamedAndRemoved) {
  engine::SceneObject& bare = s.scene.create("BareCard");
  for (int i = 0; i < 5; ++i) bare.createChild("Label" + std::to_string(i)).add<engine::TextLabel>();
  s.gm.enemigo = &bare;
  Access::resultados(s.gm) = {drone};
  EXPECT_THROW(Access::buildResultCards(s.gm), std::logic_error);
  ASSERT_EQ(s.cards().size(), 1u);
  EXPECT_EQ(s.cards()[0]->name(), "Encuentro0");
  Access::removeResultCards(s.gm);
  EXPECT_TRUE(s.cards().empty());
}

TEST_F(ResultCards, AnAbsentTemplateOrContainerFails) {
  Access::resultados(s.gm) = {drone};
  s.gm.enemigo = nullptr;
  EXPECT_ANY_THROW(Access::buildResultCards(s.gm));
  EXPECT_EQ(s.container->get<engine::RectTransform>()->sizeDelta.y, 310.0f)
      << "the height is set before the copy";
  s.gm.contenedorEnemigos = nullptr;
  s.gm.enemigo = &s.cardTemplate;
  EXPECT_ANY_THROW(Access::buildResultCards(s.gm));
  EXPECT_TRUE(s.cards().empty());
}

TEST_F(ResultCards, RemovalDestroysWhateverBearsTheHundredNames) {
  build({drone, ooze});
  build({drone});  // a build removes nothing: a second "Encuentro0" stands beside the first
  s.scene.create("Encuentro99");
  s.scene.create("Encuentro100");
  s.container->get<engine::RectTransform>()->sizeDelta.y = 930.0f;

  Access::removeResultCards(s.gm);
  ASSERT_EQ(s.cards().size(), 1u) << "one lookup per name destroys one object per name";
  EXPECT_EQ(s.cards()[0]->name(), "Encuentro0");
  EXPECT_EQ(s.scene.find("Encuentro99"), nullptr);
  EXPECT_NE(s.scene.find("Encuentro100"), nullptr);
  EXPECT_EQ(s.container->get<engine::RectTransform>()->sizeDelta.y, 930.0f) << "removal keeps the height";

  Access::removeResultCards(s.gm);
  EXPECT_TRUE(s.cards().empty());
  EXPECT_NO_THROW(Access::removeResultCards(s.gm)) << "nothing to remove is no failure";
}

TEST_F(ResultCards, ClosingTheResultsRemovesTheCardsAndGoesBackToTheForm) {
  build({drone, ooze});
  s.form.setActive(false);
  s.results.setActive(true);
  s.gm.cerrarEncuentros();
  EXPECT_TRUE(s.cards().empty());
  EXPECT_TRUE(s.form.activeSelf());
  EXPECT_FALSE(s.results.activeSelf());
  EXPECT_EQ(Access::resultados(s.gm).size(), 2u);

  s.form.setActive(false);
  s.results.setActive(true);
  s.gm.cerrarEncuentros();  // with no cards left
  EXPECT_TRUE(s.form.activeSelf());
  EXPECT_FALSE(s.results.activeSelf());
}

}  // namespace
