#include "app/build_settings.h"
#include "app/game_manager.h"
#include "engine/scene_lookup.h"

// The moves between the start screen, the encounter form and the about screen. Each action sets
// the panels it names, whatever they showed before, and touches no other panel: a shown message
// box or results screen stays as it is. A panel the scene did not set fails the action at that
// panel's step, after the steps before it.

void GameManager::abrirEncounter() {
  engine::present(canvasInicio, "canvasInicio").setActive(false);
  engine::present(canvasEncounter, "canvasEncounter").setActive(true);
  // A fresh count, so a request after "There are no possible combinations" retries in full.
  numEncuentros = 0;
}

void GameManager::cerrarEncounterCalculator() {
  engine::present(canvasEncounter, "canvasEncounter").setActive(false);
  engine::present(canvasInicio, "canvasInicio").setActive(true);
}

void GameManager::abrirAboutUs() { engine::present(canvasAboutUs, "canvasAboutUs").setActive(true); }

void GameManager::cerrarAboutUs() { engine::present(canvasAboutUs, "canvasAboutUs").setActive(false); }

// The system picks what opens the address; nothing comes back and nothing is reported.
void GameManager::aboutUS() { application_.openUrl(app::settings::developerPageUrl); }

// Nothing to save first: the app keeps no files or settings.
void GameManager::cerrarApp() { application_.quit(); }
