// Driving a Session as a person would, by the names of the buttons on screen.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "exerciser/session.h"

namespace exerciser_test {

using Broken = std::vector<std::string>;

// Presses the button of that name on the panel on top, and returns the rules the press broke.
inline Broken press(exerciser::Session& session, std::string_view name) {
  const auto buttons = session.screen().buttons;
  const auto at = std::find(buttons.begin(), buttons.end(), name);
  if (at == buttons.end()) return {"no button \"" + std::string(name) + "\" on top"};
  return session.send(exerciser::Press{static_cast<std::size_t>(at - buttons.begin())});
}

// Fills the form: party size, party level, largest number of enemies, difficulty.
inline Broken fill(exerciser::Session& session, std::string size, std::string level, std::string most,
                   std::size_t difficulty) {
  Broken broken;
  for (exerciser::Event event : std::vector<exerciser::Event>{
           exerciser::Type{0, std::move(size)}, exerciser::Type{1, std::move(level)},
           exerciser::Type{2, std::move(most)}, exerciser::Choose{0, difficulty}}) {
    const Broken more = session.send(event);
    broken.insert(broken.end(), more.begin(), more.end());
  }
  return broken;
}

// True when some broken rule begins with `rule`.
inline bool breaks(const Broken& broken, std::string_view rule) {
  return std::any_of(broken.begin(), broken.end(),
                     [&](const std::string& line) { return line.rfind(rule, 0) == 0; });
}

// An event that changes nothing while no advert is on screen: the next check of the rules.
inline const exerciser::Event kNothing = exerciser::CloseAdvert{};

}  // namespace exerciser_test
