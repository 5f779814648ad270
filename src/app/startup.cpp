#include "app/game_manager.h"

// Runs once when the scene starts. Nothing here catches: a failure ends the sequence at its
// step and what the earlier steps did stays done.
void GameManager::start() {
  application_.setTargetFrameRate(60);
  application_.setSleepTimeout(engine::kSleepTimeoutNever);
  inicializarEnemigos();
}
