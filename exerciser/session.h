// The app under the rules, one event at a time: the real app behind a driver (GameManager's
// actions on the scene, or the headless front end), what it must show (ExpectedApp) and, after
// every event, every rule of invariants.h. The exerciser, its tests and the whole-request fuzz
// target all drive the app through this:
//
//   exerciser::Session session(seed);              // the app has started; start-up is checked
//   session.send(exerciser::Press{0});             // "Build an encounter" on the start screen
//   session.send(exerciser::Type{0, "4"});         // the party size
//   session.send(exerciser::Choose{0, 3});         // a difficulty
//   auto broken = session.send(exerciser::Press{0});  // generate
//   // broken: one line per rule the app broke, each beginning with the rule's name
//
// Events name controls by their place on the screen as it stands (event.h), so every sequence of
// events is something a person could do. Quit ends the app as the platform would; the next event
// finds it started afresh.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exerciser/driver.h"
#include "exerciser/event.h"
#include "exerciser/expected_app.h"
#include "exerciser/expected_request.h"

namespace exerciser {

class Session {
 public:
  // Makes the driver of one start of the app, from that start's seed.
  using MakeDriver = std::function<std::unique_ptr<Driver>(std::uint64_t seed)>;

  // In the GameManager mode.
  explicit Session(std::uint64_t seed);
  Session(std::uint64_t seed, MakeDriver makeDriver);

  // Sends one event and checks every rule; returns the broken ones (empty when all hold). An
  // event the screen does not allow (a press with no button on top, a close with no advert
  // shown) changes nothing, and the rules are checked all the same.
  std::vector<std::string> send(const Event& event);

  // What a person can reach on the screen as it stands.
  struct Screen {
    bool advertOnScreen = false;
    std::optional<Panel> top;          // the panel on top
    std::vector<std::string> buttons;  // the names of its buttons, in scene order
    std::size_t fields = 0;
    std::vector<std::size_t> options;  // how many options each of its drop-downs lists
    std::vector<int> selected;         // the option each of them shows
    std::size_t toggles = 0;
    std::size_t covered = 0;  // controls of the panels under the one on top (or under the advert)
    bool keys = false;        // the mode has a keyboard and a drawn screen
    std::int32_t count = 0;   // the count of failed attempts, as the app must hold it
  };
  Screen screen();

  // What the events have come to so far, for a run's report.
  struct Tally {
    std::uint64_t events = 0;
    std::uint64_t requests = 0;
    std::uint64_t successes = 0;
    std::uint64_t noPossibleCombinations = 0;
    std::uint64_t selectADifficulty = 0;
    std::uint64_t attempts = 0;
    std::uint64_t advertsShown = 0;
    std::uint64_t notLoadedYet = 0;
    std::uint64_t keys = 0;
    std::uint64_t coveredPresses = 0;
    std::uint64_t scrolls = 0;
    std::uint64_t outOfLuck = 0;            // requests whose every pattern was one that fails
    std::uint64_t retriesAfterMessage = 0;  // "Generate again" with the count at 100 or more
    int mostWindows = 0;                    // the most windows the drawing kept at once
  };
  const Tally& tally() const { return tally_; }

  // The rules start-up broke, the last time the app started.
  const std::vector<std::string>& startUp() const { return startUp_; }
  // How many times the app has started.
  int starts() const { return starts_; }
  Driver& driver() { return *driver_; }
  AppParts app() { return driver_->parts(); }
  const ExpectedApp& expected() const { return expected_; }

 private:
  void startApp();
  // A press of `button`, made by `perform`, and what it must do.
  void pressButton(engine::SceneObject& button, Panel top,
                   const std::function<std::optional<std::string>()>& perform,
                   std::vector<std::string>& broken);
  void sendKey(Key key, std::optional<Panel> top, std::vector<std::string>& broken);
  // The request about to run from `form` draws only the patterns that fail on it.
  void runOutOfLuck(const FormState& form);

  const std::uint64_t seed_;
  const MakeDriver makeDriver_;
  int starts_ = 0;
  std::unique_ptr<Driver> driver_;
  ExpectedApp expected_;
  std::vector<std::string> startUp_;
  std::optional<Action> pressed_;  // the action the event pressed
  bool succeeded_ = false;         // the event ended in a successful request
  bool outOfLuck_ = false;         // the next request draws only the patterns that fail
  Tally tally_;
};

}  // namespace exerciser
