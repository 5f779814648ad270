// The app's random source in an exerciser run: seeded, so that a run can be repeated, and
// keeping every draw, so that the rules can follow a request through the numbers it drew.
#pragma once
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace exerciser {

struct Draw {
  int min = 0;
  int maxExclusive = 0;
  int value = 0;
};

class SeededRandom final : public engine::Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

  int range(int min, int maxExclusive) override {
    const int value =
        maxExclusive <= min ? min : std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
    draws_.push_back({min, maxExclusive, value});
    return value;
  }

  // The draws since the last call, oldest first.
  std::vector<Draw> takeDraws() { return std::exchange(draws_, {}); }

 private:
  std::mt19937_64 engine_;
  std::vector<Draw> draws_;
};

}  // namespace exerciser
