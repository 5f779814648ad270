// The exerciser's long runs: exerciser EVENTS [SEED] [MODE]
//   EVENTS  how many events to send
//   SEED    the run's seed (a fresh one when left out; the report names it)
//   MODE    game-manager (GameManager's actions on the scene) or front-end (the headless front
//           end, with pointer clicks and keys)
// Ends with 0 when every rule held, 1 when one broke (the report says where, and how to repeat
// it), 2 for bad arguments, 3 when one event ran past the time any event may take.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "exerciser/run.h"
#ifdef EB_EXERCISER_FRONT_END
#include "exerciser/front_end/front_end_run.h"
#endif

namespace {

// No event takes this long, a request with all its attempts included: a run that stops here
// hangs on one event.
constexpr auto kLongestEvent = std::chrono::seconds(60);

bool parse(const char* text, std::uint64_t& value) {
  char* end = nullptr;
  value = std::strtoull(text, &end, 10);
  return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t events = 0;
  std::uint64_t seed = (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}();
  exerciser::Mode mode = exerciser::Mode::gameManager;
  const std::string usage = "usage: exerciser EVENTS [SEED] [game-manager|front-end]\n";
  if (argc < 2 || argc > 4 || !parse(argv[1], events) || (argc > 2 && !parse(argv[2], seed))) {
    std::fputs(usage.c_str(), stderr);
    return 2;
  }
  if (argc > 3) {
    const std::string name = argv[3];
    if (name == "front-end") {
      mode = exerciser::Mode::frontEnd;
    } else if (name != "game-manager") {
      std::fputs(usage.c_str(), stderr);
      return 2;
    }
  }
  std::printf("%s mode, seed %llu, %llu events\n", exerciser::nameOf(mode),
              static_cast<unsigned long long>(seed), static_cast<unsigned long long>(events));
  std::fflush(stdout);

  // The event being sent, for the watchdog to name.
  std::mutex current;
  std::uint64_t number = 0;
  std::string event;
  std::atomic<std::uint64_t> sent{0};
  std::atomic<bool> done{false};
  const auto began = std::chrono::steady_clock::now();
  std::thread watchdog([&] {
    std::uint64_t last = 0;
    auto since = std::chrono::steady_clock::now();
    while (!done.load()) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const std::uint64_t now = sent.load();
      if (now != last) {
        last = now;
        since = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - since > kLongestEvent) {
        const std::lock_guard<std::mutex> lock(current);
        std::printf(
            "seed %llu: event %llu (%s) has run for more than %lld s\nrepeat with: ./dev exercise %llu %llu "
            "%s\n",
            static_cast<unsigned long long>(seed), static_cast<unsigned long long>(number), event.c_str(),
            static_cast<long long>(kLongestEvent.count()), static_cast<unsigned long long>(number),
            static_cast<unsigned long long>(seed), exerciser::nameOf(mode));
        std::fflush(stdout);
        std::_Exit(3);
      }
    }
  });
  const auto before = [&](std::uint64_t n, const exerciser::Event& next) {
    {
      const std::lock_guard<std::mutex> lock(current);
      number = n;
      event = exerciser::describe(next);
    }
    sent.store(n);
    if (n % 100000 == 0) {
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      std::printf("  %llu events, %.0f s\n", static_cast<unsigned long long>(n), seconds);
      std::fflush(stdout);
    }
  };
  exerciser::RunReport report;
  if (mode == exerciser::Mode::gameManager) {
    report = exerciser::runGameManagerMode(seed, events, before);
  } else {
#ifdef EB_EXERCISER_FRONT_END
    report = exerciser::runFrontEndMode(seed, events, before);
#else
    std::fputs("this build has no front end (EB_BUILD_DESKTOP is off)\n", stderr);
    done = true;
    watchdog.join();
    return 2;
#endif
  }
  done = true;
  watchdog.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("%s%.1f s\n", report.text().c_str(), seconds);
  return report.passed() ? 0 : 1;
}
