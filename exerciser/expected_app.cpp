/*
 * Keeps a model of the app's screen beside the real one. readApp copies the starting state out of
 * the scene; from then on pressed and requestEnded change only that copy, so that the two can be
 * compared after an event. Panels are looked up through panelOf, which uses the enumerator's value
 * as an index, and the form's widgets are matched to the model by position alone. An unset panel
 * or a form of another shape raises std::logic_error.
 */
#include "exerciser/expected_app.h"

#include <stdexcept>

#include "testing/game_manager_access.h"

namespace exerciser {

const char* nameOf(Panel panel) {
  switch (panel) {
    case Panel::start:
      return "the start screen";
    case Panel::form:
      return "the encounter form";
    case Panel::results:
      return "the results screen";
    case Panel::message:
      return "the message box";
    case Panel::about:
      return "the about screen";
  }
  return "?";
}

const char* nameOf(Action action) {
  switch (action) {
    case Action::abrirEncounter:
      return "abrirEncounter";
    case Action::cerrarEncounterCalculator:
      return "cerrarEncounterCalculator";
    case Action::abrirAboutUs:
      return "abrirAboutUs";
    case Action::cerrarAboutUs:
      return "cerrarAboutUs";
    case Action::aboutUS:
      return "aboutUS";
    case Action::cerrarApp:
      return "cerrarApp";
    case Action::calcularEncuentros:
      return "calcularEncuentros";
    case Action::clearOpciones:
      return "clearOpciones";
    case Action::reloadEncounters:
      return "reloadEncounters";
    case Action::cerrarEncuentros:
      return "cerrarEncuentros";
    case Action::cerrarMensaje:
      return "cerrarMensaje";
  }
  return "?";
}

engine::SceneObject& panelOf(AppParts world, Panel panel) {
  GameManager& game = world.game;
  // The order must follow the Panel enumerators, since the value is the index: results is 2 and
  // picks canvasResultadosEncuentros. If kPanels grows without an entry here, the extra slot is
  // null and ends in the throw below.
  engine::SceneObject* const panels[kPanels] = {game.canvasInicio, game.canvasEncounter,
                                                game.canvasResultadosEncuentros, game.canvasMensaje,
                                                game.canvasAboutUs};
  engine::SceneObject* object = panels[static_cast<std::size_t>(panel)];
  if (object == nullptr) throw std::logic_error(std::string(nameOf(panel)) + " is not set");
  return *object;
}

FormState readForm(AppParts world) {
  engine::SceneObject& form = panelOf(world, Panel::form);
  FormState state;
  const auto fields = engine::findAll<engine::TextInput>(form);
  const auto dropdowns = engine::findAll<engine::Dropdown>(form);
  const auto toggles = engine::findAll<engine::Toggle>(form);
  // The loops below write into arrays of fixed size, so the counts must match first; an extra
  // widget would be stored past the end.
  if (fields.size() != state.texts.size() || dropdowns.size() != state.selected.size() ||
      toggles.size() != state.toggles.size()) {
    throw std::logic_error("the form is laid out with " + std::to_string(fields.size()) + " text fields, " +
                           std::to_string(dropdowns.size()) + " drop-downs and " +
                           std::to_string(toggles.size()) + " toggles; the exerciser knows 3, 5 and 12");
  }
  for (std::size_t i = 0; i < fields.size(); ++i) state.texts[i] = fields[i]->text;
  for (std::size_t i = 0; i < dropdowns.size(); ++i) {
    state.selected[i] = dropdowns[i]->value;
    state.options[i] = dropdowns[i]->options;
  }
  for (std::size_t i = 0; i < toggles.size(); ++i) state.toggles[i] = toggles[i]->isOn;
  return state;
}

// cards and resultados are not read and stay empty, so the result matches the app only while its
// container holds no cards.
ExpectedApp readApp(AppParts world) {
  ExpectedApp app;
  for (std::size_t p = 0; p < kPanels; ++p) app.shown[p] = panelOf(world, static_cast<Panel>(p)).activeSelf();
  app.message = engine::findAll<engine::TextLabel>(panelOf(world, Panel::message)).at(0)->text;
  const auto lines = engine::findAll<engine::TextLabel>(panelOf(world, Panel::results));
  // Labels 0 to 3 are the lines requestEnded writes, in that order; at() throws when the panel has
  // fewer.
  for (std::size_t i = 0; i < app.lines.size(); ++i) app.lines[i] = lines.at(i)->text;
  app.form = readForm(world);
  if (world.game.enemigo == nullptr || world.game.contenedorEnemigos == nullptr) {
    throw std::logic_error("the card template or the card container is not set");
  }
  const auto labels = engine::findAll<engine::TextLabel>(*world.game.enemigo);
  for (std::size_t i = 0; i < app.cardTemplate.size(); ++i) app.cardTemplate[i] = labels.at(i)->text;
  const auto* rect = world.game.contenedorEnemigos->get<engine::RectTransform>();
  app.containerHeight = rect != nullptr ? rect->sizeDelta.y : 0.0f;
  app.count = GameManagerTestAccess::numEncuentros(world.game);
  return app;
}

void ExpectedApp::pressed(Action action) {
  switch (action) {
    case Action::abrirEncounter:
      shownOf(Panel::start) = false;
      shownOf(Panel::form) = true;
      // Opening the form starts the failed attempts over. Closing the results or the message
      // leaves the count alone, so after a request that gave up at 100, another failing one gives
      // up at its first attempt.
      count = 0;
      break;
    case Action::cerrarEncounterCalculator:
      shownOf(Panel::form) = false;
      shownOf(Panel::start) = true;
      break;
    case Action::abrirAboutUs:
      shownOf(Panel::about) = true;
      break;
    case Action::cerrarAboutUs:
      shownOf(Panel::about) = false;
      break;
    case Action::clearOpciones:
      // Only the texts and the selected indices are reset; the source toggles and the option lists
      // stay as they are.
      for (std::string& text : form.texts) text.clear();
      form.selected.fill(0);
      break;
    case Action::cerrarEncuentros:
      // The result lines, the container's height and resultados keep the last request's values.
      cards.clear();
      shownOf(Panel::form) = true;
      shownOf(Panel::results) = false;
      break;
    case Action::cerrarMensaje:
      shownOf(Panel::message) = false;
      break;
    case Action::aboutUS:
    case Action::cerrarApp:
    case Action::calcularEncuentros:
    case Action::reloadEncounters:
      break;  // nothing on screen, or a request
  }
}

void ExpectedApp::requestEnded(const ExpectedRequest& request) {
  using Outcome = ExpectedRequest::Outcome;
  if (request.outcome == Outcome::selectADifficulty) {
    message = kSelectADifficultyText;
    shownOf(Panel::message) = true;
  } else if (request.budget) {
    // These three lines change even when every attempt then fails, while the Total XP line keeps
    // its older text until a success. When the form's numbers cannot be read there is no budget,
    // and all four lines stay.
    lines[0] = "APL: " + reference::wholeNumber(request.budget->apl);
    lines[1] = "CR: " + reference::wholeNumber(request.budget->cr);
    lines[2] = "XP: " + std::to_string(request.budget->xp);
  }
  if (request.outcome == Outcome::success) {
    lines[3] = "Total XP:" + std::to_string(request.totalXp);
    // New cards go behind those already in the container, while the height below counts this
    // request's entries alone: 4 entries give 1240.
    for (const ExpectedEntry& entry : request.entries) cards.push_back(cardOf(entry, cardTemplate));
    containerHeight = static_cast<float>(310 * request.entries.size());
    resultados = request.entries;
    shownOf(Panel::form) = false;
    shownOf(Panel::results) = true;
  } else if (request.outcome == Outcome::noPossibleCombinations) {
    message = kNoPossibleCombinationsText;
    shownOf(Panel::message) = true;
  }
  count = request.countAfter;
}

// The entry's name replaces label 0, while the other four labels extend the template's text.
// Starting from the template instead of an earlier card keeps texts from piling up. entry.row must
// point to a row.
std::array<std::string, 5> cardOf(const ExpectedEntry& entry,
                                  const std::array<std::string, 5>& cardTemplate) {
  const catalogue::Row& row = *entry.row;
  return {
      entry.name,
      cardTemplate[1] + std::string(row[catalogue::Field::crText]),
      cardTemplate[2] + std::string(row[catalogue::Field::size]),
      cardTemplate[3] + "\n" + std::string(row[catalogue::Field::creatureType]),
      cardTemplate[4] + "\n" + std::string(row[catalogue::Field::sourceCode]) + " - " +
          std::string(row[catalogue::Field::pageRef]),
  };
}

}  // namespace exerciser
