// The GameManager mode: the app as AppWorld assembles it, driven straight through the scene's
// buttons and widgets, as fast as the app itself runs, with every SDK call watched.
#pragma once
#include <cstdint>

#include "exerciser/app_world.h"
#include "exerciser/driver.h"

namespace exerciser {

class GameManagerDriver final : public Driver {
 public:
  explicit GameManagerDriver(std::uint64_t seed) : world_(seed) {}

  void start() override { world_.start(); }
  AppParts parts() override { return world_.parts(); }
  WatchedApplication& application() override { return world_.application; }
  SeededRandom& random() override { return world_.random; }
  const LoadPlanner& loads() const override { return world_.loads; }
  double realTime() const override { return world_.realTime.now(); }
  double gameTime() const override { return world_.gameTime.now(); }
  WatchedAdsSdk* watchedAds() override { return &world_.ads; }

  std::optional<std::string> press(engine::SceneObject& button) override;
  void type(engine::SceneObject& field, const std::string& text, bool append) override;
  void choose(engine::SceneObject& dropdown, int option) override;
  void flip(engine::SceneObject& toggle) override;
  void wait(double realSeconds, double gameSeconds) override { world_.advance(realSeconds, gameSeconds); }
  void closeAdvert() override { world_.localAds.closeFullScreenAdvert(); }
  bool hasKeyboard() const override { return false; }
  bool key(Key) override { return false; }
  bool pressCovered(engine::SceneObject&) override { return false; }
  bool scroll(float, float, float) override { return false; }
  const engine::SceneObject* focused() const override { return nullptr; }
  std::optional<int> drawnWindows() const override { return std::nullopt; }

 private:
  AppWorld world_;
};

}  // namespace exerciser
