// The exerciser's front-end mode: short runs from fixed seeds, and the presses it makes on what
// lies covered land where the covered control is drawn.
#include <gtest/gtest.h>

#include "exerciser/front_end/front_end_driver.h"
#include "exerciser/front_end/front_end_run.h"
#include "exerciser_support.h"

namespace {

using exerciser::Panel;
using exerciser::Session;
using exerciser_test::Broken;
using exerciser_test::fill;
using exerciser_test::press;

class FrontEndRun : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(FrontEndRun, EveryRuleHolds) {
  const exerciser::RunReport report = exerciser::runFrontEndMode(GetParam(), 2500);
  EXPECT_TRUE(report.passed()) << report.text();
  EXPECT_GT(report.tally.successes, 0u) << report.text();
  EXPECT_GT(report.tally.keys, 0u) << report.text();
  EXPECT_GT(report.tally.coveredPresses, 0u) << report.text();
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, FrontEndRun, ::testing::Values(1u, 2u));

Session frontEndSession() {
  return Session(7, [](std::uint64_t seed) { return std::make_unique<exerciser::FrontEndDriver>(seed); });
}

TEST(FrontEndMode, APressOnTheFormUnderTheMessageBoxLandsOnTheControlAndDoesNothing) {
  Session s = frontEndSession();
  ASSERT_EQ(press(s, "openForm"), Broken{});
  ASSERT_EQ(fill(s, "4", "5", "1", 0), Broken{});  // no difficulty
  ASSERT_EQ(press(s, "generate"), Broken{});
  ASSERT_EQ(s.screen().top, Panel::message);

  // "Clear the form", under the box: the press lands on it, and nothing happens.
  engine::SceneObject& form = exerciser::panelOf(s.app(), Panel::form);
  engine::SceneObject* clear = nullptr;
  for (const auto& child : form.children()) {
    if (child->name() == "clear") clear = child.get();
  }
  ASSERT_NE(clear, nullptr);
  ASSERT_TRUE(s.driver().pressCovered(*clear));
  EXPECT_EQ(engine::findAll<engine::TextInput>(form)[0]->text, "4");
  EXPECT_TRUE(exerciser::panelOf(s.app(), Panel::message).activeSelf());

  // With the box closed, a press on it clears the form.
  ASSERT_EQ(press(s, "close"), Broken{});
  ASSERT_EQ(press(s, "clear"), Broken{});
  EXPECT_EQ(engine::findAll<engine::TextInput>(form)[0]->text, "");
}

}  // namespace
