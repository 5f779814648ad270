#include "engine/random.h"

namespace engine {

SystemRandom::SystemRandom() : engine_(std::random_device{}()) {}

int SystemRandom::range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // maxExclusive - 1 cannot overflow: maxExclusive > min >= INT_MIN.
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
}

}  // namespace engine
