// The front-end mode: the app behind the headless front end, driven as a person drives the
// window: a pointer click where the view drew each control (scrolled into sight first), keys,
// and typed text. What the click reaches is the front end's to decide, so the rules then show
// whether the control drawn there is the one that was pressed.
#pragma once
#include <cstdint>
#include <memory>
#include <random>

#include "desktop/testing/headless_front_end.h"
#include "exerciser/driver.h"

namespace exerciser {

class FrontEndDriver final : public Driver {
 public:
  explicit FrontEndDriver(std::uint64_t seed);
  ~FrontEndDriver() override;

  void start() override;
  AppParts parts() override;
  RecordingApplication& application() override { return application_; }
  SeededRandom& random() override { return random_; }
  const LoadPlanner& loads() const override { return *loads_; }
  double realTime() const override { return frontEnd_->now(); }
  double gameTime() const override { return frontEnd_->host().gameTime().now(); }
  WatchedAdsSdk& watchedAds() override { return *watched_; }
  bool loopsOnItsOwn() const override { return true; }

  std::optional<std::string> press(engine::SceneObject& button) override;
  void type(engine::SceneObject& field, const std::string& text, bool append) override;
  void choose(engine::SceneObject& dropdown, int option) override;
  void flip(engine::SceneObject& toggle) override;
  void wait(double realSeconds, double gameSeconds) override;
  void closeAdvert() override;
  bool hasKeyboard() const override { return true; }
  bool key(Key key) override;
  bool pressCovered(engine::SceneObject& control) override;
  bool scroll(float x, float y, float turns) override;
  const engine::SceneObject* focused() const override;
  // ImGui's windows: the panels and their covers, the cards' frames, the lists, the adverts.
  std::optional<int> drawnWindows() const override;
  desktop::HeadlessFrontEnd& frontEnd() { return *frontEnd_; }

 private:
  class Clock;
  // Frames with no time passing, until the queued input has reached the app.
  void settle();
  // Scrolls `control` into sight in its panel and returns where it is drawn. Throws when it is
  // never drawn in sight.
  desktop::ScreenRect reveal(const engine::SceneObject& control);
  void click(const engine::SceneObject& control);
  // Where the view draws a control (or an option of its open list) once it has come to rest, as
  // a person sees it before clicking: a dialog or list that opened lays itself out over a few
  // frames. Null when it is not drawn.
  const desktop::DrawnItem* atRest(const engine::SceneObject& control, int option = -1);

  // How the driver works a list: with the pointer or with the keys.
  std::mt19937_64 choices_;
  RecordingApplication application_;
  SeededRandom random_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<LoadPlanner> loads_;
  std::unique_ptr<WatchedAdsSdk> watched_;  // made as the front end's host is
  std::unique_ptr<desktop::HeadlessFrontEnd> frontEnd_;
};

}  // namespace exerciser
