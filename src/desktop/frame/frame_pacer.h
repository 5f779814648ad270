// When the window draws a frame: only when something it shows may have changed, and then no
// faster than the app's target frame rate. Between frames the main loop sleeps, so a window at
// rest costs next to nothing.
#pragma once
#include <optional>

namespace desktop {

class FramePacer {
 public:
  // Seconds of frames after a change: what ImGui animates by itself (a modal's dimming fading
  // in, a pop-up laid out unseen in its first frame, hover colours) settles within them.
  static constexpr double kSettleSeconds = 0.25;
  // Seconds a caret blinks after the last input; then it stays shown, and the window still, as
  // GTK's carets do by default.
  static constexpr double kBlinkSeconds = 10.0;

  // Something the window shows may have changed in a way ImGui follows over a few frames (input,
  // a window event, a panel or list that opened or closed): frames for kSettleSeconds.
  void changed(double now);
  // Something may have changed that one frame shows (a routine resumed).
  void refresh() { changedSinceDrawn_ = true; }

  struct Drawn {
    bool inputPending = false;  // queued input waits for later frames
    bool inputHeld = false;     // a key or button is down: ImGui repeats keys and follows drags
    bool editingText = false;   // a text field has the keyboard: its caret blinks
    bool inputApplied = false;  // the frame handed ImGui a key, button or text: the caret shows again
  };
  void drawn(double now, const Drawn& frame);

  // When the next frame is due, never sooner than `period` after the last one; none while
  // nothing asks for a frame.
  std::optional<double> nextFrame(double period) const;
  // Whether a frame drawn at `now` shows the caret blinking (else steadily shown).
  bool caretBlinks(double now) const { return now - caretOrigin_ < kBlinkSeconds; }

 private:
  std::optional<double> lastDrawn_;
  double settleUntil_ = 0.0;
  bool changedSinceDrawn_ = true;
  bool busy_ = false;
  bool editing_ = false;
  double caretOrigin_ = 0.0;
};

}  // namespace desktop
