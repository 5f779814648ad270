// The GameManager mode: the real app as the host puts it together, driven straight through the
// scene's buttons and widgets, as fast as the app itself runs, with every SDK call watched. What
// would come from outside is in the driver's hands: real and game clocks that move only when
// told, a seeded random source, advert loads whose delays and failures a seed decides, and an
// application and SDK that note every call.
#pragma once
#include <cstdint>
#include <memory>

#include "app/app_host.h"
#include "engine/clock.h"
#include "exerciser/driver.h"

namespace exerciser {

class GameManagerDriver final : public Driver {
 public:
  explicit GameManagerDriver(std::uint64_t seed);

  void start() override { host_.start(); }
  AppParts parts() override { return {host_.scene(), host_.game(), host_.localAds()}; }
  RecordingApplication& application() override { return application_; }
  SeededRandom& random() override { return random_; }
  const LoadPlanner& loads() const override { return loads_; }
  double realTime() const override { return realTime_.now(); }
  double gameTime() const override { return host_.gameTime().now(); }
  WatchedAdsSdk& watchedAds() override { return *watched_; }
  bool loopsOnItsOwn() const override { return false; }

  std::optional<std::string> press(engine::SceneObject& button) override;
  void type(engine::SceneObject& field, const std::string& text, bool append) override;
  void choose(engine::SceneObject& dropdown, int option) override;
  void flip(engine::SceneObject& toggle) override;
  // Time passes, then the routines whose wait is over resume, once each, as in one frame.
  void wait(double realSeconds, double gameSeconds) override;
  void closeAdvert() override { host_.localAds().closeFullScreenAdvert(); }
  bool hasKeyboard() const override { return false; }
  bool key(Key) override { return false; }
  bool pressCovered(engine::SceneObject&) override { return false; }
  bool scroll(float, float, float) override { return false; }
  const engine::SceneObject* focused() const override { return nullptr; }
  std::optional<int> drawnWindows() const override { return std::nullopt; }

 private:
  engine::ManualClock realTime_;
  RecordingApplication application_;
  SeededRandom random_;
  LoadPlanner loads_;
  std::unique_ptr<WatchedAdsSdk> watched_;  // made as the host is
  app::AppHost host_;
};

}  // namespace exerciser
