/*
 * Runs coroutines that wait on one of two hand-driven clocks, real time and game time. Starting a
 * routine runs it up to its first wait; after that, tick resumes those whose deadline has been
 * reached on their own clock. Advancing a clock resumes nothing by itself, so the tests advance
 * first and tick afterwards. An error thrown by a routine goes to the log and ends that routine
 * alone.
 */
#include "engine/routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The clocks and the log are declared before the runner, so they exist when it is built and
// outlive it. The log callback captures this, so a Runner must stay where it was made.
struct Runner {
  engine::ManualClock real;
  engine::ManualClock game;
  std::vector<std::string> logged;
  engine::RoutineRunner runner{real, game, [this](std::string_view l) { logged.emplace_back(l); }};
};

// The vector is held by reference across the waits, so it must outlive the routine.
engine::Routine recordSteps(std::vector<std::string>& steps) {
  steps.push_back("first");
  co_await engine::waitRealSeconds(2.0f);
  steps.push_back("after real wait");
  co_await engine::waitGameSeconds(0.5f);
  steps.push_back("after game wait");
}

TEST(Routines, AreMadeWithoutRunningAndStartRunsTheFirstStepAtOnce) {
  Runner r;
  std::vector<std::string> steps;
  engine::Routine routine = recordSteps(steps);
  // The body has not begun: the coroutine stays suspended until the runner starts it.
  EXPECT_TRUE(steps.empty());
  r.runner.start(std::move(routine));
  EXPECT_EQ(steps, std::vector<std::string>{"first"});
  EXPECT_EQ(r.runner.waitingCount(), 1u);
}

TEST(Routines, EachWaitResumesOnItsOwnClockOnceTheDeadlineHasPassed) {
  Runner r;
  std::vector<std::string> steps;
  r.runner.start(recordSteps(steps));
  r.game.advance(10.0);  // game time does not end a real-time wait
  r.real.advance(1.9);
  r.runner.tick();
  EXPECT_EQ(steps.size(), 1u);
  // The clock now stands at the deadline of 2 seconds, and reaching it is enough.
  r.real.advance(0.1);
  r.runner.tick();
  EXPECT_EQ(steps.size(), 2u);
  r.real.advance(100.0);  // nor real time a game-time wait
  r.runner.tick();
  EXPECT_EQ(steps.size(), 2u);
  // Game time already stood at 10 when this wait began, so its deadline is 10.5; the earlier
  // advance does not count towards it.
  r.game.advance(0.5);
  r.runner.tick();
  EXPECT_EQ(steps.back(), "after game wait");
  EXPECT_EQ(r.runner.waitingCount(), 0u);
}

engine::Routine failing(int& steps) {
  ++steps;
  co_await engine::waitGameSeconds(1.0f);
  ++steps;
  throw std::runtime_error("boom");
}

// Never finishes, so it stays in the waiting count for as long as the runner has it.
engine::Routine ticking(int& steps) {
  for (;;) {
    ++steps;
    co_await engine::waitGameSeconds(1.0f);
  }
}

TEST(Routines, AnErrorEndsOnlyThatRoutineAndIsLogged) {
  Runner r;
  int failingSteps = 0;
  int tickingSteps = 0;
  r.runner.start(failing(failingSteps));
  r.runner.start(ticking(tickingSteps));
  for (int i = 0; i < 3; ++i) {
    r.game.advance(1.0);
    r.runner.tick();
  }
  // One step at the start and one on the first tick, where it throws; ticking makes one at the
  // start and one on each of the three ticks.
  EXPECT_EQ(failingSteps, 2);
  EXPECT_EQ(tickingSteps, 4);
  EXPECT_EQ(r.runner.waitingCount(), 1u);
  ASSERT_EQ(r.logged.size(), 1u);
  EXPECT_NE(r.logged[0].find("boom"), std::string::npos);
}

// Calls start from inside a resumed step, so the runner has to accept a new routine while tick is
// still at work.
engine::Routine chain(engine::RoutineRunner& runner, int& started, int depth) {
  ++started;
  co_await engine::waitRealSeconds(1.0f);
  if (depth > 0) runner.start(chain(runner, started, depth - 1));
}

TEST(Routines, ARoutineCanStartTheNextOneFromItsStep) {
  Runner r;
  int started = 0;
  r.runner.start(chain(r.runner, started, 2));
  for (int i = 0; i < 5; ++i) {
    r.real.advance(1.0);
    r.runner.tick();
  }
  // Depths 2, 1 and 0 each count once. A successor's second begins when it starts, so the chain
  // takes three ticks and the last two find nothing to do.
  EXPECT_EQ(started, 3);
  EXPECT_EQ(r.runner.waitingCount(), 0u);
}

// A main loop that sleeps between frames wakes when the first wait on either clock ends.
TEST(Routines, NextDueIsTheEarliestDeadlineOnEachClockAndTickCountsWhatItResumed) {
  Runner r;
  EXPECT_EQ(r.runner.nextDue(engine::TimeBase::realTime), std::nullopt);
  EXPECT_EQ(r.runner.nextDue(engine::TimeBase::gameTime), std::nullopt);

  r.real.advance(10.0);
  r.game.advance(3.0);
  std::vector<std::string> steps;
  r.runner.start(recordSteps(steps));  // real 10 + 2
  int chained = 0;
  r.runner.start(chain(r.runner, chained, 0));  // real 10 + 1
  int ticks = 0;
  r.runner.start(ticking(ticks));  // game 3 + 1
  // The one-second chain is due at 11, ahead of recordSteps at 12, though it was started later.
  EXPECT_EQ(r.runner.nextDue(engine::TimeBase::realTime), 11.0);
  EXPECT_EQ(r.runner.nextDue(engine::TimeBase::gameTime), 4.0);

  EXPECT_EQ(r.runner.tick(), 0u) << "nothing is due yet";
  r.real.advance(1.0);
  EXPECT_EQ(r.runner.tick(), 1u) << "the one-second wait ended";
  EXPECT_EQ(r.runner.nextDue(engine::TimeBase::realTime), 12.0);
  r.real.advance(1.0);
  r.game.advance(1.0);
  // recordSteps is due at real time 12 and ticking at game time 4, and one tick serves both
  // clocks.
  EXPECT_EQ(r.runner.tick(), 2u);
  // recordSteps now waits half a second of game time, after the ticking routine's next second.
  EXPECT_EQ(r.runner.nextDue(engine::TimeBase::realTime), std::nullopt);
  // Game time is 4, so recordSteps is due at 4.5, before ticking at 5.
  EXPECT_EQ(r.runner.nextDue(engine::TimeBase::gameTime), 4.5);
}

}  // namespace
