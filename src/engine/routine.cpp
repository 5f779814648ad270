/*
 * Runs coroutines on the caller's loop: start() takes a routine to its first wait, and tick()
 * resumes those whose deadline has passed. Both go through step(), which resumes once and then
 * either drops the finished routine or stores it in waiting_ with a new deadline. A Routine owns
 * its coroutine frame, so moving one hands the frame over and destroying one frees it.
 */
#include "engine/routine.h"

#include <exception>
#include <string>
#include <utility>

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

RoutineRunner::RoutineRunner(const Clock& realTime, const Clock& gameTime, Log log)
    : realTime_(realTime), gameTime_(gameTime), log_(std::move(log)) {}

void RoutineRunner::start(Routine routine) {
  if (routine.handle_) step(std::move(routine));
}

void RoutineRunner::step(Routine routine) {
  auto handle = routine.handle_;
  handle.resume();
  if (handle.done()) {
    if (std::exception_ptr error = handle.promise().error) {
      if (log_) {
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          log_(std::string("routine ended by an error: ") + e.what());
        } catch (...) {
          log_("routine ended by an error");
        }
      }
    }
    return;  // `routine` destroys the finished frame
  }
  const Wait wait = handle.promise().wait;
  // The deadline counts from now, not from the previous deadline: a 0.5 second wait set at 2.1
  // comes due at 2.6, even if that step was due at 2.0.
  waiting_.push_back({std::move(routine), wait.base, clock(wait.base).now() + wait.seconds});
}

std::size_t RoutineRunner::tick() {
  // Take the due routines out first: a step may start new routines, which join waiting_.
  std::vector<Waiting> due;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (clock(it->base).now() >= it->deadline) {
      due.push_back(std::move(*it));
      it = waiting_.erase(it);
    } else {
      ++it;
    }
  }
  // A routine that asks for a wait of 0 seconds rejoins waiting_ here and runs again at the next
  // tick, not in this one.
  for (auto& entry : due) step(std::move(entry.routine));
  return due.size();
}

std::optional<double> RoutineRunner::nextDue(TimeBase base) const {
  std::optional<double> first;
  for (const Waiting& entry : waiting_) {
    if (entry.base == base && (!first || entry.deadline < *first)) first = entry.deadline;
  }
  return first;
}

}  // namespace engine
