// A small scene with everything the encounter generator touches: the five panels, the form's
// widgets, the result lines, the card container and the card template, in the order the
// generator counts them. Not the app's layout. It is laid out on a scene it is given, so that a
// test can make it alone or beside a GameManager.
#pragma once
#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/enemy_record.h"
#include "engine/scene.h"
#include "testing/reference.h"
#include "testing/scene_queries.h"

namespace encounter_test {

using reference::kSourceCodes;

// A catalogue row from the fields the generator reads; the others hold "-".
inline catalogue::Row row(std::string_view name, std::string_view cr, std::string_view source = "AA",
                          std::string_view size = "medium", std::string_view type = "humanoid",
                          std::string_view environment = "any", std::string_view planet = "any",
                          std::string_view page = "12") {
  return {name, cr, "-", "-", "-", size, type, "-", environment, planet, "-", "-", source, page};
}

// Stands in for the catalogue build: every row becomes one record in the bucket of its CR.
inline std::unique_ptr<catalogue::CrBuckets> bucketsOf(std::initializer_list<catalogue::Row> rows) {
  auto buckets = std::make_unique<catalogue::CrBuckets>();
  for (const catalogue::Row& r : rows) {
    (*buckets)[static_cast<std::size_t>(reference::bucketOf(r[catalogue::Field::crText]))].push_back(
        std::make_shared<const catalogue::EnemyRecord>(r));
  }
  return buckets;
}

// The names of a result list's entries, in order.
inline std::vector<std::string> namesOf(std::span<const catalogue::RecordRef> entries) {
  std::vector<std::string> names;
  for (const auto& entry : entries) names.emplace_back((*entry)[catalogue::Field::name]);
  return names;
}

struct EncounterPanels {
  engine::SceneObject& start;
  engine::SceneObject& form;
  engine::SceneObject& results;
  engine::SceneObject& message;
  engine::SceneObject& about;
  engine::SceneObject& cardTemplate;
  engine::SceneObject* container = nullptr;

  std::vector<engine::Dropdown*> dropdowns;  // difficulty, size, type, environment, planet
  std::vector<engine::TextInput*> fields;    // party size, party level, max enemies
  std::vector<engine::Toggle*> toggles;      // one per source book
  std::vector<engine::TextLabel*> lines;     // APL, CR, XP, Total XP
  engine::TextLabel* messageLabel = nullptr;

  explicit EncounterPanels(engine::Scene& scene)
      : start(scene.create("CanvasInicio")),
        form(scene.create("CanvasEncounter")),
        results(scene.create("CanvasResultados")),
        message(scene.create("CanvasMensaje")),
        about(scene.create("CanvasAboutUs")),
        cardTemplate(scene.create("Enemigo")) {
    dropdowns.push_back(
        &form.createChild("Difficulty")
             .add<engine::Dropdown>({{"Select", "Easy", "Average", "Challenging", "Hard", "Epic"}, 0}));
    const char* noFilter[] = {"Any Size", "Any Criature Type", "Any Environment", "Any Planet"};
    for (const char* entry : noFilter) {
      dropdowns.push_back(&form.createChild(entry).add<engine::Dropdown>({{entry}, 0}));
    }
    engine::SceneObject& numbers = form.createChild("Numbers");
    for (const char* name : {"PartySize", "PartyLevel", "MaxEnemies"}) {
      fields.push_back(&numbers.createChild(name).add<engine::TextInput>());
    }
    engine::SceneObject& sources = form.createChild("Sources");
    for (std::string_view code : kSourceCodes) {
      toggles.push_back(
          &sources.createChild(std::string(code)).add<engine::Toggle>({true, std::string(code)}));
    }

    for (const char* name : {"APL", "CR", "XP", "TotalXP"}) {
      lines.push_back(&results.createChild(name).add<engine::TextLabel>({"-"}));
    }
    engine::SceneObject& scroll = results.createChild("Scroll");
    container = &scroll.createChild("Contenedor");
    container->add<engine::RectTransform>().sizeDelta = {480.0f, 0.0f};
    container->add<engine::VerticalLayout>();
    results.setActive(false);

    messageLabel = &message.createChild("Texto").add<engine::TextLabel>();
    message.setActive(false);
    about.setActive(false);

    cardTemplate.add<engine::RectTransform>().localScale = {2.0f, 2.0f, 2.0f};
    for (const char* text : {"Name", "CR: ", "Size: ", "Type:", "Source:"}) {
      cardTemplate.createChild("Label").add<engine::TextLabel>({text});
    }
  }

  // The form as a user fills it; the filters stay at their no-filter entries.
  void fill(std::string partySize, std::string partyLevel, std::string maxEnemies, int difficulty) {
    fields[0]->text = std::move(partySize);
    fields[1]->text = std::move(partyLevel);
    fields[2]->text = std::move(maxEnemies);
    dropdowns[0]->value = difficulty;
  }

  void onlySources(std::initializer_list<std::string_view> codes) {
    for (std::size_t k = 0; k < toggles.size(); ++k) {
      toggles[k]->isOn = false;
      for (std::string_view code : codes) toggles[k]->isOn = toggles[k]->isOn || code == kSourceCodes[k];
    }
  }

  // Gives filter drop-down `filter` (1 to 4) these options after its no-filter entry and selects `chosen`.
  void setFilter(std::size_t filter, std::vector<std::string> options, const std::string& chosen) {
    engine::Dropdown& d = *dropdowns.at(filter);
    d.options.resize(1);
    d.options.insert(d.options.end(), options.begin(), options.end());
    d.value = 0;
    for (std::size_t i = 1; i < d.options.size(); ++i) {
      if (d.options[i] == chosen) d.value = static_cast<int>(i);
    }
  }

  // The cards in the container, in order.
  std::vector<engine::SceneObject*> cards() const {
    std::vector<engine::SceneObject*> found;
    for (const auto& child : container->children()) found.push_back(child.get());
    return found;
  }

  static std::vector<std::string> labelTexts(engine::SceneObject& card) {
    return scene_query::labelTexts(card);
  }
};

}  // namespace encounter_test
