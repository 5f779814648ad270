#include "desktop/frame/frame_pacer.h"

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

// ImGui's caret shows for 1.1 s after input, then hides for 0.4 s and shows for 0.8 s in turn,
// for ten seconds; then it stays shown.
TEST(FramePacer, WhileATextFieldHasTheKeyboardFramesComeWhenTheCaretBlinks) {
  FramePacer pacer;
  FramePacer::Drawn editing;
  editing.editingText = true;
  editing.inputApplied = true;
  pacer.drawn(100.0, editing);
  editing.inputApplied = false;
  const double blinks[] = {101.11, 101.51, 102.31, 102.71, 103.51};
  for (const double at : blinks) {
    ASSERT_TRUE(pacer.nextFrame(kPeriod));
    EXPECT_NEAR(*pacer.nextFrame(kPeriod), at, 1e-9);
    EXPECT_TRUE(pacer.caretBlinks(at));
    pacer.drawn(at, editing);
  }
  int frames = 0;
  double last = 0.0;
  while (const auto next = pacer.nextFrame(kPeriod)) {
    ASSERT_LT(++frames, 100);
    last = *next;
    pacer.drawn(*next, editing);
  }
  EXPECT_DOUBLE_EQ(last, 100.0 + FramePacer::kBlinkSeconds) << "the last frame leaves the caret shown";
  EXPECT_FALSE(pacer.caretBlinks(last));
  EXPECT_EQ(frames, 12) << "eleven more changes up to 109.91 s, then the last";

  // Input sets it blinking again.
  editing.inputApplied = true;
  pacer.drawn(200.0, editing);
  EXPECT_TRUE(pacer.caretBlinks(200.5));
  EXPECT_NEAR(*pacer.nextFrame(kPeriod), 201.11, 1e-9);
  pacer.drawn(202.0, {});
  EXPECT_EQ(pacer.nextFrame(kPeriod), std::nullopt) << "no field, no caret";
}

}  // namespace
