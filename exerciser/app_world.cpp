#include "exerciser/app_world.h"

#include "app/scene_layout.h"
#include "support/game_manager_access.h"

namespace exerciser {
namespace {

// The loads' own stream, apart from the app's, so that a change in how often the app draws does
// not change how its adverts load.
constexpr std::uint64_t kLoadStream = 0x9e3779b97f4a7c15ull;

}  // namespace

AppWorld::AppWorld(std::uint64_t seed)
    : random(seed),
      loads(seed ^ kLoadStream, realTime),
      localAds(routines, {.planLoad = [this] { return loads.next(); }}) {
  app::buildScene(scene, game);
}

void AppWorld::start() { GameManagerTestAccess::start(game); }

void AppWorld::advance(double realSeconds, double gameSeconds) {
  realTime.advance(realSeconds);
  gameTime.advance(gameSeconds);
  routines.tick();
}

}  // namespace exerciser
