// What the app must show after each event, kept beside it by the rules: the panels, the message,
// the result lines, the form as the user left it, the cards and the count of failed attempts.
// It starts from what start-up left and then follows each event as the actions are specified.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "exerciser/app_parts.h"
#include "exerciser/expected_adverts.h"
#include "exerciser/expected_request.h"

namespace exerciser {

// The five panels, in scene order: a later one lies over an earlier one.
enum class Panel : std::size_t { start, form, results, message, about };
inline constexpr std::size_t kPanels = 5;
const char* nameOf(Panel panel);

// What a button of the app's scene does.
enum class Action {
  abrirEncounter,
  cerrarEncounterCalculator,
  abrirAboutUs,
  cerrarAboutUs,
  aboutUS,
  cerrarApp,
  calcularEncuentros,
  clearOpciones,
  reloadEncounters,
  cerrarEncuentros,
  cerrarMensaje,
};
const char* nameOf(Action action);

inline constexpr std::string_view kSelectADifficultyText = "Select a difficulty";
inline constexpr std::string_view kNoPossibleCombinationsText = "There are no possible combinations";

struct ExpectedApp {
  std::array<bool, kPanels> shown{};
  std::string message;
  std::array<std::string, 4> lines;
  FormState form;
  // The texts of labels 0 to 4 of each card in the container, in order.
  std::vector<std::array<std::string, 5>> cards;
  float containerHeight = 0.0f;
  std::int32_t count = 0;
  // The entries of the last successful request.
  std::vector<ExpectedEntry> resultados;
  // The card template's labels, which every card starts from.
  std::array<std::string, 5> cardTemplate;
  ExpectedAdverts adverts;

  // What an action other than a request does: the panels it names, the count, the form, the cards.
  void pressed(Action action);
  // What a request leaves, once its attempts have been followed through.
  void requestEnded(const ExpectedRequest& request);

  bool& shownOf(Panel panel) { return shown[static_cast<std::size_t>(panel)]; }
};

// The app's panels as its GameManager holds them.
engine::SceneObject& panelOf(AppParts world, Panel panel);
// The form's widgets as the app counts them.
FormState readForm(AppParts world);
// What the app shows now, read as the rules read it; the adverts' part starts empty.
ExpectedApp readApp(AppParts world);

// The card of one entry, on this template.
std::array<std::string, 5> cardOf(const ExpectedEntry& entry, const std::array<std::string, 5>& cardTemplate);

}  // namespace exerciser
