#include "desktop/frame/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

// The caret of Dear ImGui 1.86's text fields: after input it shows for 0.3 s plus the shown part
// of its 1.2 s blink (0.8 s), then hides for 0.4 s, and so on. The frames that show it change
// fall just after these moments.
constexpr double kCaretHold = 0.3;
constexpr double kCaretPeriod = 1.2;
constexpr double kCaretShown = 0.8;
constexpr double kPastTheChange = 0.01;

// The first moment after `since` (seconds from the caret's origin) at which the caret shows or hides.
double nextCaretChange(double since) {
  const double t = std::max(0.0, since - kCaretHold);
  const double cycle = std::floor(t / kCaretPeriod);
  const double hides = cycle * kCaretPeriod + kCaretShown;
  const double shows = (cycle + 1.0) * kCaretPeriod;
  return kCaretHold + (t < hides ? hides : shows) + kPastTheChange;
}

}  // namespace

void FramePacer::layersChanged(double now) {
  changed();
  fadeUntil_ = std::max(fadeUntil_, now + kFadeSeconds);
}

void FramePacer::drawn(double now, const Drawn& frame) {
  if (frame.editingText && (!editing_ || frame.inputApplied)) caretOrigin_ = now;
  settleFrames_ = settleAfter_ || frame.tookInput ? kSettleFrames : std::max(0, settleFrames_ - 1);
  settleAfter_ = false;
  lastDrawn_ = now;
  changedSinceDrawn_ = false;
  busy_ = frame.inputPending || frame.inputHeld;
  editing_ = frame.editingText;
}

std::optional<double> FramePacer::nextFrame(double period) const {
  if (!lastDrawn_) return 0.0;
  const double earliest = *lastDrawn_ + period;
  if (changedSinceDrawn_ || busy_ || settleFrames_ > 0 || *lastDrawn_ < fadeUntil_) return earliest;
  if (!editing_) return std::nullopt;
  const double blinkEnds = caretOrigin_ + kBlinkSeconds;
  const double change = caretOrigin_ + nextCaretChange(*lastDrawn_ - caretOrigin_);
  if (change < blinkEnds) return std::max(earliest, change);
  // One more frame, to leave the caret shown.
  if (*lastDrawn_ < blinkEnds) return std::max(earliest, blinkEnds);
  return std::nullopt;
}

}  // namespace desktop
