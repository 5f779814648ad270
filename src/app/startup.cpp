#include "app/game_manager.h"

// Runs once when the scene starts. Only the two advert requests guard themselves: a failure in
// an earlier step ends the sequence there, and what the earlier steps did stays done.
void GameManager::start() {
  application_.setTargetFrameRate(60);
  application_.setSleepTimeout(engine::kSleepTimeoutNever);
  // Nothing waits for the SDK, and its outcome is never looked at.
  ads_.initialize([](const adsdk::InitializationStatus&) {});
  inicializarEnemigos();
  RequestBanner();
  RequestInterstitial();
}
