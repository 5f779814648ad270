/*
 * Fills `listaEnemies`, which buildCandidates() later reads, from the catalogue's rows.
 */
#include "app/game_manager.h"
#include "catalogue/catalogue_build.h"
#include "catalogue/catalogue_rows.h"

void GameManager::inicializarEnemigos() {
  catalogue::buildCatalogue(catalogue::catalogueRows(), canvasEncounter, listaEnemies);
}
