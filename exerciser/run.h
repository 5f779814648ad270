// A run of the exerciser: a seeded person sends events to the app until the count is reached or a
// rule breaks. The seed decides everything (the person, the app's draws, the adverts' loads), so
// a run that broke a rule breaks it again at the same event.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exerciser/session.h"

namespace exerciser {

enum class Mode { gameManager, frontEnd };
const char* nameOf(Mode mode);

struct RunReport {
  Mode mode = Mode::gameManager;
  std::uint64_t seed = 0;
  std::uint64_t eventsSent = 0;
  // The rules the last event broke; empty when the run passed.
  std::vector<std::string> broken;
  // The events that led there, the last one first broke a rule.
  std::vector<std::string> lastEvents;
  Session::Tally tally;
  int appStarts = 0;

  bool passed() const { return broken.empty(); }
  // Every line a person needs to see the run, repeat it and find the rule.
  std::string text() const;
};

// Hears of each event before it is sent, with its number counted from 1.
using BeforeEvent = std::function<void(std::uint64_t number, const Event& event)>;

// Runs `events` events from a person of `seed` through `session`, which started from the same seed.
RunReport run(Mode mode, std::uint64_t seed, Session& session, std::uint64_t events,
              const BeforeEvent& before);

// Runs `events` events from `seed` through GameManager's actions on the scene.
RunReport runGameManagerMode(std::uint64_t seed, std::uint64_t events, const BeforeEvent& before = {});

}  // namespace exerciser
