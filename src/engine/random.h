// Uniform random whole numbers.
#pragma once
#include <random>

namespace engine {

class Random {
 public:
  virtual ~Random() = default;
  // A whole number drawn uniformly from [min, maxExclusive); `min` when the range is empty.
  virtual int range(int min, int maxExclusive) = 0;
};

// The platform's source: a Mersenne Twister seeded from the system's entropy.
class SystemRandom final : public Random {
 public:
  SystemRandom();
  int range(int min, int maxExclusive) override;

 private:
  std::mt19937 engine_;
};

}  // namespace engine
