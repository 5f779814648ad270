#include "exerciser/expected_app.h"

#include <stdexcept>

#include "support/game_manager_access.h"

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

ExpectedApp readApp(AppParts world) {
  ExpectedApp app;
  for (std::size_t p = 0; p < kPanels; ++p) app.shown[p] = panelOf(world, static_cast<Panel>(p)).activeSelf();
  app.message = engine::findAll<engine::TextLabel>(panelOf(world, Panel::message)).at(0)->text;
  const auto lines = engine::findAll<engine::TextLabel>(panelOf(world, Panel::results));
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
