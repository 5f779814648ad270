/*
 * Works the app's widgets directly: a press runs the button's handler in place, while typing,
 * choosing and flipping write the widget's own state. The host is built on the driver's clock,
 * random source and load planner. Time reaches the app through wait.
 */
#include "exerciser/game_manager_driver.h"

#include <exception>
#include <memory>

namespace exerciser {
namespace {

// The loads' own stream, apart from the app's, so that a change in how often the app draws does
// not change how its adverts load.
constexpr std::uint64_t kLoadStream = 0x9e3779b97f4a7c15ull;

}  // namespace

GameManagerDriver::GameManagerDriver(std::uint64_t seed)
    : random_(seed),
      loads_(seed ^ kLoadStream, realTime_),
      host_({application_, random_, realTime_},
            {.adverts = {.planLoad = [this] { return loads_.next(); }},
             .sdk = [this](const app::AppHost::SdkParts& parts) -> adsdk::AdsSdk& {
               // Needs watched_ to be constructed already when the host asks for its SDK, so
               // watched_ must stay declared before host_.
               watched_ =
                   std::make_unique<WatchedAdsSdk>(parts.localAds, loads_, parts.realTime, parts.gameTime);
               return *watched_;
             }}) {}

void GameManagerDriver::wait(double realSeconds, double gameSeconds) {
  realTime_.advance(realSeconds);
  // The real clock has moved by now, so routines resumed here read the new real time.
  host_.advance(gameSeconds);
}

// An exception from the handler comes back as text instead of ending the run; nullopt means the
// handler returned normally.
std::optional<std::string> GameManagerDriver::press(engine::SceneObject& button) {
  try {
    button.get<engine::Button>()->onClick();
  } catch (const std::exception& e) {
    return std::string(e.what());
  } catch (...) {
    return std::string("an exception of no standard kind");
  }
  return std::nullopt;
}

void GameManagerDriver::type(engine::SceneObject& field, const std::string& text, bool append) {
  std::string& now = field.get<engine::TextInput>()->text;
  now = append ? now + text : text;
}

void GameManagerDriver::choose(engine::SceneObject& dropdown, int option) {
  dropdown.get<engine::Dropdown>()->value = option;
}

void GameManagerDriver::flip(engine::SceneObject& toggle) {
  engine::Toggle& widget = *toggle.get<engine::Toggle>();
  widget.isOn = !widget.isOn;
}

}  // namespace exerciser
