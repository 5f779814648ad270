// Runs of the exerciser in the front-end mode.
#pragma once
#include <cstdint>

#include "exerciser/run.h"

namespace exerciser {

// Runs `events` events from `seed` through the headless front end, with pointer clicks and keys.
RunReport runFrontEndMode(std::uint64_t seed, std::uint64_t events, const BeforeEvent& before = {});

}  // namespace exerciser
