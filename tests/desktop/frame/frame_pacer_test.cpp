/*
 * Drives a FramePacer with made-up times, so no test waits on a real clock or opens a window. The
 * tests ask nextFrame when to draw and report each frame back through drawn, whose flags say what
 * that frame saw; an empty answer means nothing is due. They cover changes, input, fades and the
 * caret's blinking.
 */
#include "desktop/frame/frame_pacer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace {

using desktop::FramePacer;

constexpr double kPeriod = 1.0 / 60.0;

// Draws the frames the pacer asks for from `at` on, as a loop would; returns their times.
std::vector<double> framesFrom(FramePacer& pacer, const FramePacer::Drawn& first = {}) {
  // Each time is reported back before the next is asked for, because the pacer reckons from the
  // last drawn frame. The flags in `first` go with the first frame only; repeated input could keep
  // the loop from settling. The size check ends a pacer that never stops.
  std::vector<double> times;
  FramePacer::Drawn frame = first;
  while (const auto next = pacer.nextFrame(kPeriod)) {
    if (times.size() > 100) break;
    times.push_back(*next);
    pacer.drawn(*next, frame);
    frame = {};
  }
  return times;
}

TEST(FramePacer, DrawsFirstThenOnlyAfterAChangeAndNoFasterThanTheFrameRate) {
  FramePacer pacer;
  EXPECT_EQ(pacer.nextFrame(kPeriod), 0.0) << "the first frame at once";
  pacer.drawn(10.0, {});
  EXPECT_EQ(pacer.nextFrame(kPeriod), std::nullopt) << "nothing changed";

  pacer.changed();
  const auto times = framesFrom(pacer);
  ASSERT_EQ(times.size(), 1u + FramePacer::kSettleFrames) << "the change's frame and the settle frames";
  // The change is drawn one period after the frame at 10.0, not at once.
  for (std::size_t i = 0; i < times.size(); ++i) EXPECT_DOUBLE_EQ(times[i], 10.0 + kPeriod * (i + 1.0));

  pacer.refresh();
  EXPECT_EQ(framesFrom(pacer).size(), 1u) << "a refresh asks for one frame only";
}

TEST(FramePacer, TheSettleFramesFollowTheLastFrameThatTookInput) {
  FramePacer pacer;
  pacer.drawn(0.0, {});
  FramePacer::Drawn input;
  input.tookInput = true;
  pacer.drawn(1.0, input);
  pacer.drawn(1.0 + kPeriod, input);
  // Both input frames were reported by hand, so only the settle frames are left to count; the
  // second input restarts the count instead of adding to it.
  EXPECT_EQ(framesFrom(pacer).size(), std::size_t{FramePacer::kSettleFrames});
}

TEST(FramePacer, FramesGoOnWhileADialogsDimmingFadesIn) {
  FramePacer pacer;
  pacer.drawn(0.0, {});
  pacer.layersChanged(0.0);
  const auto times = framesFrom(pacer);
  ASSERT_FALSE(times.empty());
  EXPECT_GE(times.back(), FramePacer::kFadeSeconds);
  // The last frame is the first one at or past the end of the fade.
  EXPECT_LT(times.back(), FramePacer::kFadeSeconds + kPeriod);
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
  // Left set, this would restart the blink at every frame.
  editing.inputApplied = false;
  // Each time is 0.01 s past a change: 100 + 1.1, then 0.4 and 0.8 added in turn.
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
