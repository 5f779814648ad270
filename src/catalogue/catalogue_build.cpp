#include "app/game_manager.h"

void GameManager::inicializarEnemigos() {
  // Built in the catalogue work.
}
