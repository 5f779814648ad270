#include <string_view>

#include "app/build_settings.h"
#include "app/game_manager.h"
#include "engine/scene_lookup.h"

// The moves between the start screen, the encounter form and the about screen. Each action sets
// the panels it names, whatever they showed before, and touches no other panel: a shown message
// box or results screen stays as it is. A panel the scene did not set fails the action at that
// panel's step, after the steps before it.

namespace {

constexpr std::string_view kStartScreen = "the start screen";
constexpr std::string_view kForm = "the encounter form";
constexpr std::string_view kAboutScreen = "the about screen";

}  // namespace

void GameManager::abrirEncounter() {
  engine::required(canvasInicio, kStartScreen).setActive(false);
  engine::required(canvasEncounter, kForm).setActive(true);
  // A fresh count, so a request after "There are no possible combinations" retries in full.
  numEncuentros = 0;
}

void GameManager::cerrarEncounterCalculator() {
  engine::required(canvasEncounter, kForm).setActive(false);
  engine::required(canvasInicio, kStartScreen).setActive(true);
}

void GameManager::abrirAboutUs() { engine::required(canvasAboutUs, kAboutScreen).setActive(true); }

void GameManager::cerrarAboutUs() { engine::required(canvasAboutUs, kAboutScreen).setActive(false); }

// The system picks what opens the address; nothing comes back and nothing is reported.
void GameManager::aboutUS() { application_.openUrl(app::settings::developerPageUrl); }

// Nothing to save first: the app keeps no files or settings.
void GameManager::cerrarApp() { application_.quit(); }
