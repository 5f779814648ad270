// The encounter generator's members: each hands the GameManager's fields to the generator, and a
// request runs its stages in the order of one attempt.
#include "encounter/request.h"

#include "app/game_manager.h"
#include "encounter/budget.h"
#include "encounter/candidates.h"
#include "encounter/draws.h"
#include "encounter/form_number.h"
#include "encounter/message_box.h"
#include "encounter/request_form.h"
#include "encounter/result_cards.h"
#include "encounter/result_lines.h"
#include "encounter/xp_tables.h"

// Hands over the failure count and two callbacks: a throw from runAttempt() marks a failed
// attempt, a normal return ends the request.
void GameManager::calcularEncuentros() {
  encounter::retryAttempts(
      numEncuentros, [this] { runAttempt(); }, [this](std::string_view cad) { mostrarMensaje(cad); });
}

void GameManager::runAttempt() {
  const std::int32_t difficultyIndex = encounter::difficultyIndex(canvasEncounter);
  // Index 0 means no difficulty is chosen. Returning instead of throwing ends the request without
  // another attempt, and the failure count stays as it is.
  if (difficultyIndex == 0) {
    mostrarMensaje(encounter::kSelectADifficulty);
    return;
  }

  const encounter::FormNumberTexts texts = encounter::formNumberTexts(canvasEncounter);
  const encounter::ResultLines lines(canvasResultadosEncuentros);
  const std::int32_t partySize = parseFormNumber(texts.partySize, encounter::kDefaultPartySize);
  const std::int32_t partyLevel = parseFormNumber(texts.partyLevel, encounter::kDefaultPartyLevel);
  const std::int32_t maxEnemies = parseFormNumber(texts.maxEnemies, encounter::kDefaultMaxEnemies);

  const encounter::Budget budget = encounterBudget(partySize, partyLevel, difficultyIndex);
  // Written before the draw, so an attempt that fails further down has already changed this line,
  // though it has not switched to the results screen.
  lines.writeBudget(budget);

  const encounter::CandidatesByCr candidatesByCr = buildCandidates();
  // The pattern comes before the spending that follows it, and both draw from `random_`, so the
  // order of these calls also fixes which random numbers each one gets.
  const encounter::GroupPattern& pattern = drawGroupPattern(maxEnemies);
  lines.writeTotalXp(spendXpBudget(pattern, budget.xpBudget, candidatesByCr));

  // Reads `resultados`, which spendXpBudget() has just filled; called any earlier, it would build
  // cards for the previous draw.
  buildResultCards();

  encounter::showResults(canvasEncounter, canvasResultadosEncuentros);
  // Reached only when no stage threw, so the count goes back to zero on success alone.
  numEncuentros = 0;
}

void GameManager::mostrarMensaje(std::string_view cad) { encounter::showMessage(canvasMensaje, cad); }

void GameManager::cerrarMensaje() { encounter::hideMessage(canvasMensaje); }

void GameManager::clearOpciones() { encounter::clearForm(canvasEncounter); }

void GameManager::reloadEncounters() {
  // The old cards go first, because a successful attempt adds a new set. The request then reads
  // the form again, so changes made there since the last draw count.
  removeResultCards();
  calcularEncuentros();
}

void GameManager::cerrarEncuentros() {
  encounter::backToForm(scene_, canvasEncounter, canvasResultadosEncuentros);
}

encounter::Budget GameManager::encounterBudget(std::int32_t partySize, std::int32_t partyLevel,
                                               std::int32_t difficultyIndex) const {
  return encounter::encounterBudget(partySize, partyLevel, difficultyIndex);
}

double GameManager::averagePartyLevel(std::int32_t partySize, std::int32_t partyLevel) const {
  return encounter::averagePartyLevel(partySize, partyLevel);
}

double GameManager::encounterCr(double apl, std::int32_t difficultyIndex) const {
  return encounter::encounterCr(apl, difficultyIndex);
}

std::int32_t GameManager::experienciaXcr(double cr) const { return encounter::experienciaXcr(cr); }

std::int32_t GameManager::experienciaPosicion(std::int32_t x) const {
  return encounter::experienciaPosicion(x);
}

std::int32_t GameManager::experiencString(std::optional<std::string_view> cad) const {
  return encounter::experiencString(cad);
}

std::int32_t GameManager::parseFormNumber(std::string_view text, std::int32_t defaultValue) const {
  return encounter::parseFormNumber(text, defaultValue);
}

bool GameManager::comprobarPertenencias(std::string_view code) const {
  // The form is read afresh at each call, so the answer follows the ticks as they stand now and
  // nothing has to be kept in step with them.
  return encounter::sourceIsTicked(code, encounter::readFormFilter(canvasEncounter));
}

bool GameManager::comprobarResultadoParcial(const catalogue::EnemyRecord& record) const {
  return encounter::passesFilters(record, encounter::readFormFilter(canvasEncounter));
}

encounter::CandidatesByCr GameManager::buildCandidates() const {
  // Lends the catalogue without giving up ownership; the pointer is null until
  // inicializarEnemigos() has run.
  return encounter::buildCandidates(listaEnemies.get(), canvasEncounter);
}

const encounter::GroupPattern& GameManager::drawGroupPattern(std::int32_t maxEnemies) {
  return encounter::drawGroupPattern(maxEnemies, random_);
}

std::int32_t GameManager::spendXpBudget(const encounter::GroupPattern& pattern, std::int32_t xpBudget,
                                        const encounter::CandidatesByCr& candidatesByCr) {
  encounter::Draw draw = encounter::spendXpBudget(pattern, xpBudget, candidatesByCr, random_);
  // Replaces the whole list instead of adding to it. If the draw throws, this line is not reached
  // and the previous list stays. Moving the list out leaves `totalXp` intact for the return.
  resultados = std::move(draw.resultados);
  return draw.totalXp;
}

void GameManager::buildResultCards() {
  encounter::buildResultCards(resultados, scene_, enemigo, contenedorEnemigos);
}

// Works on the scene alone: `resultados` keeps its records until the next draw replaces them.
void GameManager::removeResultCards() { encounter::removeResultCards(scene_); }
