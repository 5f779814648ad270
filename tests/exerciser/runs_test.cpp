// Short exerciser runs from fixed seeds: every rule holds for each.
#include <gtest/gtest.h>

#include "exerciser/run.h"

namespace {

class GameManagerRun : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(GameManagerRun, EveryRuleHolds) {
  const exerciser::RunReport report = exerciser::runGameManagerMode(GetParam(), 4000);
  EXPECT_TRUE(report.passed()) << report.text();
  EXPECT_GT(report.tally.successes, 0u) << report.text();
  EXPECT_GT(report.tally.noPossibleCombinations, 0u) << report.text();
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, GameManagerRun, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
