// Random draws from a seed: the same seed gives the same draws, so a run that went wrong can be
// repeated. It can keep every draw, so that the exerciser's rules can follow a request through
// the numbers it drew, and it can be steered, to give the app the luck a run wants.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace fakes {

struct Draw {
  int min = 0;
  int maxExclusive = 0;
  int value = 0;
};

class SeededRandom final : public engine::Random {
 public:
  // Whether the draws are kept for takeDraws(); a long benchmark keeps none.
  enum class Keep { draws, nothing };

  explicit SeededRandom(std::uint64_t seed, Keep keep = Keep::draws) : engine_(fold(seed)), keep_(keep) {}

  // When set, a draw it answers takes that value in place of the generator's; it must lie in the
  // range asked for. The generator's stream is not drawn on for it.
  std::function<std::optional<int>(int min, int maxExclusive)> steer;

  int range(int min, int maxExclusive) override {
    std::optional<int> value = steer ? steer(min, maxExclusive) : std::nullopt;
    if (!value) {
      value = maxExclusive <= min ? min : std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
    }
    if (keep_ == Keep::draws) draws_.push_back({min, maxExclusive, *value});
    return *value;
  }

  // Starts the stream afresh from `seed`.
  void reseed(std::uint64_t seed) { engine_.seed(fold(seed)); }

  // The draws since the last call, oldest first.
  std::vector<Draw> takeDraws() { return std::exchange(draws_, {}); }

 private:
  // The generator takes 32 bits; a seed that fits in them is used as it is.
  static std::uint32_t fold(std::uint64_t seed) { return static_cast<std::uint32_t>(seed ^ (seed >> 32)); }

  std::mt19937 engine_;
  const Keep keep_;
  std::vector<Draw> draws_;
};

}  // namespace fakes
