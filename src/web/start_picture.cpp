// The picture of the scene right after start-up (page_state.h), printed for the site build, which
// writes the start screen into the page itself: a phone on a slow network draws it before the
// app's module has arrived, and the module then takes it over as it is.
#include <cstdio>

#include "engine/clock.h"
#include "engine/random.h"
#include "web/page.h"

int main() {
  engine::ManualClock clock;
  engine::SystemRandom random;
  web::Page page(clock, random);
  page.start();
  std::puts(page.state().c_str());
  return 0;
}
