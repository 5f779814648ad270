// Resumable routines on the main loop, as C++20 coroutines.
//
//   engine::Routine blink(Lamp& lamp) {
//     for (;;) { lamp.flip(); co_await engine::waitGameSeconds(0.5f); }
//   }
//   runner.start(blink(lamp));   // runs up to the first wait at once
//   runner.tick();               // each frame: resumes the routines whose wait is over
//
// A routine is made without running. A step that throws ends that routine only.
#pragma once
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/coroutine.h"

namespace engine {

enum class TimeBase { realTime, gameTime };

struct Wait {
  TimeBase base;
  double seconds;
};

inline Wait waitRealSeconds(float seconds) { return {TimeBase::realTime, seconds}; }
inline Wait waitGameSeconds(float seconds) { return {TimeBase::gameTime, seconds}; }

class Routine {
 public:
  struct promise_type {
    Wait wait{TimeBase::gameTime, 0.0};
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    auto await_transform(Wait next) noexcept {
      wait = next;
      return std::suspend_always{};
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

 private:
  friend class RoutineRunner;
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

class RoutineRunner {
 public:
  using Log = std::function<void(std::string_view)>;

  RoutineRunner(const Clock& realTime, const Clock& gameTime, Log log = {});

  // Runs the routine's first step now; it is kept while it waits.
  void start(Routine routine);
  // Resumes, once each, the routines whose wait has passed on their clock, and returns how many
  // it resumed.
  std::size_t tick();
  // Routines started and not yet ended.
  std::size_t waitingCount() const { return waiting_.size(); }
  // The time on `base`'s clock at which the first routine waiting on that clock comes due; none
  // while no routine waits on it. A main loop that sleeps between frames wakes by this.
  std::optional<double> nextDue(TimeBase base) const;

 private:
  struct Waiting {
    Routine routine;
    TimeBase base;
    double deadline;
  };

  void step(Routine routine);
  const Clock& clock(TimeBase base) const { return base == TimeBase::realTime ? realTime_ : gameTime_; }

  const Clock& realTime_;
  const Clock& gameTime_;
  Log log_;
  std::vector<Waiting> waiting_;
};

}  // namespace engine
