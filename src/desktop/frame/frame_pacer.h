// When the window draws a frame: only when something it shows may have changed, and then no
// faster than the app's target frame rate. Between frames the main loop sleeps, so a window at
// rest costs next to nothing.
#pragma once
#include <optional>

namespace desktop {

class FramePacer {
 public:
  // Frames drawn after one that shows a change (input taken, an action run, a panel or list
  // opened). ImGui shows some of a change only in the next frame: a pop-up is laid out unseen in
  // its first frame, what the pointer hovers is found among the windows of the frame before (so
  // over a window that has just appeared, a frame late), and a field shows what was typed into it
  // from the frame after. What the view itself asks of ImGui for the next frame (a scroll, the
  // keyboard for a field) asks for frames of its own.
  static constexpr int kSettleFrames = 1;
  // ImGui fades a modal's dimming in over a sixth of a second; with one frame to spare.
  static constexpr double kFadeSeconds = 1.0 / 6.0 + 1.0 / 60.0;
  // Seconds a caret blinks after the last input; then it stays shown, and the window still, as
  // GTK's carets do by default.
  static constexpr double kBlinkSeconds = 10.0;

  // Something the window shows may have changed (input, a window event, an action): the next
  // frame, and kSettleFrames after it.
  void changed() {
    changedSinceDrawn_ = true;
    settleAfter_ = true;
  }
  // A panel, a list or an advert opened or closed over the others at `now`: as changed(), and
  // frames on while a dimming fades in.
  void layersChanged(double now);
  // Something may have changed that one frame shows (a routine resumed).
  void refresh() { changedSinceDrawn_ = true; }

  struct Drawn {
    bool inputPending = false;  // queued input waits for later frames
    bool inputHeld = false;     // a key or button is down: ImGui repeats keys and follows drags
    bool editingText = false;   // a text field has the keyboard: its caret blinks
    bool inputApplied = false;  // the frame handed ImGui a key, button or text: the caret shows again
    bool tookInput = false;     // the frame handed ImGui any input, a pointer move too
  };
  void drawn(double now, const Drawn& frame);

  // When the next frame is due, never sooner than `period` after the last one; none while
  // nothing asks for a frame.
  std::optional<double> nextFrame(double period) const;
  // Whether a frame drawn at `now` shows the caret blinking (else steadily shown).
  bool caretBlinks(double now) const { return now - caretOrigin_ < kBlinkSeconds; }

 private:
  std::optional<double> lastDrawn_;
  bool changedSinceDrawn_ = true;
  bool settleAfter_ = false;
  int settleFrames_ = 0;
  double fadeUntil_ = 0.0;
  bool busy_ = false;
  bool editing_ = false;
  double caretOrigin_ = 0.0;
};

}  // namespace desktop
