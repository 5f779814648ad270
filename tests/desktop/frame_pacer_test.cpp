/*
 * Feeds the pacer made-up times in seconds, so nothing here waits or draws. drawn() reports when a
 * frame was drawn and what state it left, and nextFrame() answers with the time the next one is
 * due, or nullopt for none. Asking does not use the answer up, so a test may ask twice.
 */
#include "desktop/frame_pacer.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using desktop::FramePacer;

constexpr double kPeriod = 1.0 / 60.0;

TEST(FramePacer, DrawsFirstThenOnlyAfterAChangeAndNoFasterThanTheFrameRate) {
  FramePacer pacer;
  EXPECT_EQ(pacer.nextFrame(kPeriod), 0.0) << "the first frame at once";
  pacer.drawn(0.0, {});
  EXPECT_EQ(pacer.nextFrame(kPeriod), std::nullopt) << "nothing changed";

  pacer.changed(10.0);
  ASSERT_TRUE(pacer.nextFrame(kPeriod));
  // The due time is the last frame plus one period, 0 + 1/60, which already lies behind the change
  // at 10.
  EXPECT_DOUBLE_EQ(*pacer.nextFrame(kPeriod), kPeriod) << "due at once, the last frame long past";
  pacer.drawn(10.0, {});
  EXPECT_DOUBLE_EQ(*pacer.nextFrame(kPeriod), 10.0 + kPeriod) << "then frames at the rate while it settles";
  pacer.drawn(10.0 + FramePacer::kSettleSeconds, {});
  EXPECT_EQ(pacer.nextFrame(kPeriod), std::nullopt) << "settled";

  pacer.refresh();
  EXPECT_TRUE(pacer.nextFrame(kPeriod));
  pacer.drawn(20.0, {});
  EXPECT_EQ(pacer.nextFrame(kPeriod), std::nullopt) << "a refresh asks for one frame only";
}

TEST(FramePacer, KeepsDrawingWhileInputWaitsOrIsHeld) {
  FramePacer pacer;
  FramePacer::Drawn pending;
  pending.inputPending = true;
  pacer.drawn(5.0, pending);
  EXPECT_DOUBLE_EQ(*pacer.nextFrame(kPeriod), 5.0 + kPeriod);
  FramePacer::Drawn held;
  held.inputHeld = true;
  pacer.drawn(9.0, held);
  EXPECT_DOUBLE_EQ(*pacer.nextFrame(kPeriod), 9.0 + kPeriod);
  pacer.drawn(9.5, {});
  EXPECT_EQ(pacer.nextFrame(kPeriod), std::nullopt);
}

// ImGui's caret shows for 1.1 s after input, then hides for 0.4 s and shows for 0.8 s in turn.
TEST(FramePacer, WhileATextFieldHasTheKeyboardFramesComeWhenTheCaretBlinks) {
  FramePacer pacer;
  FramePacer::Drawn editing;
  editing.editingText = true;
  editing.inputApplied = true;
  pacer.drawn(100.0, editing);
  editing.inputApplied = false;
  // Each time is 0.01 s past a flip counted from the input at 100: hidden at 101.1, shown at
  // 101.5, hidden at 102.3, shown at 102.7, hidden at 103.5.
  const double blinks[] = {101.11, 101.51, 102.31, 102.71, 103.51};
  for (const double at : blinks) {
    ASSERT_TRUE(pacer.nextFrame(kPeriod));
    EXPECT_NEAR(*pacer.nextFrame(kPeriod), at, 1e-9);
    pacer.drawn(at, editing);
  }
  pacer.drawn(104.0, {});
  EXPECT_EQ(pacer.nextFrame(kPeriod), std::nullopt) << "no field, no caret";
}

}  // namespace
