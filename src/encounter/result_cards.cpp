#include "encounter/result_cards.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "encounter/scene_contract.h"
#include "encounter/wrapping.h"
#include "engine/scene_lookup.h"

namespace encounter {
namespace {

// The app keeps no list of its cards; they are found again by these names.
std::string cardName(std::size_t position) { return "Encuentro" + std::to_string(position); }

// Every card of a request fits under these names: a successful attempt leaves at most four entries.
constexpr std::size_t kCardNames = 100;

}  // namespace

void buildResultCards(std::span<const catalogue::RecordRef> resultados, engine::Scene& scene,
                      engine::SceneObject* cardTemplate, engine::SceneObject* container) {
  const std::size_t n = resultados.size();
  engine::SceneObject& box = engine::required(container, kCardContainer);
  auto& boxRect = engine::requiredWidget<engine::RectTransform>(box, kCardContainer);
  boxRect.sizeDelta = {boxRect.sizeDelta.x,
                       static_cast<float>(wrappingMul(static_cast<std::int32_t>(n), kCardPitch))};

  for (std::size_t i = 0; i < n; ++i) {
    const catalogue::EnemyRecord& entry = *resultados[i];
    engine::SceneObject& card = scene.instantiate(engine::required(cardTemplate, kCardTemplate));
    scene.setParent(card, box);
    // Named before its rectangle is looked for: a card left by a failure is still found by name.
    // What a copy lacks, the template lacks.
    card.setName(cardName(i));
    auto& rect = engine::requiredWidget<engine::RectTransform>(card, kCardTemplate);
    rect.localScale = {1.0f, 1.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.anchorMin = {0.0f, 1.0f};
    rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {0.0f, kCardHeight};

    // Each label is reached for only when its turn comes, so a template short of labels leaves
    // the card with the ones before the missing label written.
    const engine::Widgets<engine::TextLabel> labels(card, kCardTemplate, {"a result card", 5});
    labels[0].text = std::string(entry[catalogue::Field::name]);
    labels[1].text += entry[catalogue::Field::crText];
    labels[2].text += entry[catalogue::Field::size];
    labels[3].text += "\n" + std::string(entry[catalogue::Field::creatureType]);
    labels[4].text += "\n" + std::string(entry[catalogue::Field::sourceCode]) + " - " +
                      std::string(entry[catalogue::Field::pageRef]);
  }
}

void removeResultCards(engine::Scene& scene) {
  for (std::size_t i = 0; i < kCardNames; ++i) {
    if (engine::SceneObject* card = scene.find(cardName(i))) scene.destroy(*card);
  }
}

void backToForm(engine::Scene& scene, engine::SceneObject* form, engine::SceneObject* results) {
  removeResultCards(scene);
  engine::required(form, kEncounterForm).setActive(true);
  engine::required(results, kResultsScreen).setActive(false);
}

}  // namespace encounter
