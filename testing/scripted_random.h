// Random draws a test writes out: each draw takes the next value of the script.
#pragma once
#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/random.h"

namespace fakes {

// Returns the scripted values in order, one per draw, and records each range asked for.
// A draw beyond the script, or a scripted value outside its range, is a test error.
class ScriptedRandom final : public engine::Random {
 public:
  struct Draw {
    int min;
    int maxExclusive;
  };

  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<int> values) : script(values.begin(), values.end()) {}

  std::deque<int> script;
  std::vector<Draw> draws;
  // When set, answers the draws once the script is empty, so that a test scripts only the draws
  // it looks at.
  std::function<int(int, int)> fallback;

  void push(std::initializer_list<int> values) { script.insert(script.end(), values); }
  // Draws past the script come from `source` (a seeded one, say), which outlives this.
  void fallBackOn(engine::Random& source) {
    fallback = [&source](int min, int maxExclusive) { return source.range(min, maxExclusive); };
  }

  int range(int min, int maxExclusive) override {
    draws.push_back({min, maxExclusive});
    if (script.empty()) {
      if (fallback) return fallback(min, maxExclusive);
      throw std::logic_error("ScriptedRandom: no scripted value left for a draw");
    }
    const int value = script.front();
    script.pop_front();
    if (value < min || value >= maxExclusive)
      throw std::logic_error("ScriptedRandom: scripted " + std::to_string(value) + " is outside [" +
                             std::to_string(min) + ", " + std::to_string(maxExclusive) + ")");
    return value;
  }
};

}  // namespace fakes
