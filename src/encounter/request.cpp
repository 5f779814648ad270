// The request behind the generate button, with its retry, the message box, clearing the form
// and generating again.
#include <string>

#include "app/game_manager.h"
#include "encounter/number_text.h"
#include "encounter/wrapping.h"
#include "engine/scene_lookup.h"

namespace {

// The count of failed attempts above which the request gives up: from 0, the 100th failure
// brings the message instead of another attempt.
constexpr std::int32_t kLastAttemptCount = 99;

constexpr std::int32_t kDefaultPartySize = 0;
constexpr std::int32_t kDefaultPartyLevel = 0;
constexpr std::int32_t kDefaultMaxEnemies = 1;

}  // namespace

void GameManager::calcularEncuentros() {
  for (;;) {
    try {
      runAttempt();
      return;
    } catch (...) {
      // Every failure of an attempt, of whatever kind, is retried.
    }
    numEncuentros = encounter::wrappingAdd(numEncuentros, 1);
    if (numEncuentros > kLastAttemptCount) {
      mostrarMensaje("There are no possible combinations");
      return;
    }
  }
}

void GameManager::runAttempt() {
  engine::SceneObject& form = engine::present(canvasEncounter, "canvasEncounter");
  const std::int32_t difficultyIndex = engine::findAll<engine::Dropdown>(form).at(0)->value;
  if (difficultyIndex == 0) {
    mostrarMensaje("Select a difficulty");
    return;
  }

  const auto fields = engine::findAll<engine::TextInput>(form);
  engine::SceneObject& results = engine::present(canvasResultadosEncuentros, "canvasResultadosEncuentros");
  const auto lines = engine::findAll<engine::TextLabel>(results);
  const std::int32_t partySize = parseFormNumber(fields.at(0)->text, kDefaultPartySize);
  const std::int32_t partyLevel = parseFormNumber(fields.at(1)->text, kDefaultPartyLevel);
  const std::int32_t maxEnemies = parseFormNumber(fields.at(2)->text, kDefaultMaxEnemies);

  const encounter::Budget budget = encounterBudget(partySize, partyLevel, difficultyIndex);
  lines.at(0)->text = "APL: " + encounter::wholeNumberText(budget.apl);
  lines.at(1)->text = "CR: " + encounter::wholeNumberText(budget.cr);
  lines.at(2)->text = "XP: " + std::to_string(budget.xpBudget);

  const encounter::CandidatesByCr candidatesByCr = buildCandidates();
  const encounter::GroupPattern& pattern = drawGroupPattern(maxEnemies);
  const std::int32_t totalXp = spendXpBudget(pattern, budget.xpBudget, candidatesByCr);
  lines.at(3)->text = "Total XP:" + std::to_string(totalXp);

  buildResultCards();

  form.setActive(false);
  results.setActive(true);
  numEncuentros = 0;
}

void GameManager::mostrarMensaje(std::string_view cad) {
  engine::SceneObject& box = engine::present(canvasMensaje, "canvasMensaje");
  engine::findAll<engine::TextLabel>(box).at(0)->text = std::string(cad);
  box.setActive(true);
}

void GameManager::cerrarMensaje() { engine::present(canvasMensaje, "canvasMensaje").setActive(false); }

void GameManager::clearOpciones() {
  engine::SceneObject& form = engine::present(canvasEncounter, "canvasEncounter");
  for (engine::TextInput* field : engine::findAll<engine::TextInput>(form)) field->text.clear();
  for (engine::Dropdown* dropdown : engine::findAll<engine::Dropdown>(form)) dropdown->value = 0;
}

void GameManager::reloadEncounters() {
  removeResultCards();
  calcularEncuentros();
}
