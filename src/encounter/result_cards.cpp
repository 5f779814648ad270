// The results screen's cards: one copy of the card template per entry of the result list.
#include <string>

#include "app/game_manager.h"
#include "encounter/scene_contract.h"
#include "encounter/wrapping.h"
#include "engine/scene_lookup.h"

namespace {

// The app keeps no list of its cards; they are found again by these names.
std::string cardName(std::size_t position) { return "Encuentro" + std::to_string(position); }

// Every card of a request fits under these names: a successful attempt leaves at most four entries.
constexpr std::size_t kCardNames = 100;

}  // namespace

void GameManager::buildResultCards() {
  const std::size_t n = resultados.size();
  engine::SceneObject& container = engine::present(contenedorEnemigos, "contenedorEnemigos");
  auto& containerRect = engine::widgetOf<engine::RectTransform>(container, "contenedorEnemigos");
  containerRect.sizeDelta = {
      containerRect.sizeDelta.x,
      static_cast<float>(encounter::wrappingMul(static_cast<std::int32_t>(n), encounter::kCardPitch))};

  for (std::size_t i = 0; i < n; ++i) {
    const catalogue::EnemyRecord& entry = *resultados[i];
    engine::SceneObject& card = scene_.instantiate(engine::present(enemigo, "enemigo"));
    scene_.setParent(card, container);
    // Named before its rectangle is looked for: a card left by a failure is still found by name.
    card.setName(cardName(i));
    auto& rect = engine::widgetOf<engine::RectTransform>(card, "enemigo");
    rect.localScale = {1.0f, 1.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.anchorMin = {0.0f, 1.0f};
    rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {0.0f, encounter::kCardHeight};

    // Each label is looked for only when its turn comes, so a template short of labels leaves
    // the card with the ones before the missing label written.
    const auto labels = engine::findAll<engine::TextLabel>(card);
    labels.at(0)->text = std::string(entry[catalogue::Field::name]);
    labels.at(1)->text += entry[catalogue::Field::crText];
    labels.at(2)->text += entry[catalogue::Field::size];
    labels.at(3)->text += "\n" + std::string(entry[catalogue::Field::creatureType]);
    labels.at(4)->text += "\n" + std::string(entry[catalogue::Field::sourceCode]) + " - " +
                          std::string(entry[catalogue::Field::pageRef]);
  }
}

void GameManager::removeResultCards() {
  for (std::size_t i = 0; i < kCardNames; ++i) {
    if (engine::SceneObject* card = scene_.find(cardName(i))) scene_.destroy(*card);
  }
}

void GameManager::cerrarEncuentros() {
  removeResultCards();
  engine::present(canvasEncounter, "canvasEncounter").setActive(true);
  engine::present(canvasResultadosEncuentros, "canvasResultadosEncuentros").setActive(false);
}
