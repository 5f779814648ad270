/*
 * Gives the shared run a session that makes its FrontEndDriver through a factory, from the seed
 * passed in.
 */
#include "exerciser/front_end/front_end_run.h"

#include "exerciser/front_end/front_end_driver.h"

namespace exerciser {

RunReport runFrontEndMode(std::uint64_t seed, std::uint64_t events, const BeforeEvent& before) {
  Session session(seed, [](std::uint64_t s) { return std::make_unique<FrontEndDriver>(s); });
  return run(Mode::frontEnd, seed, session, events, before);
}

}  // namespace exerciser
