// Input as it arrives from the window or a test, handed to Dear ImGui one frame's worth at a
// time. ImGui 1.86 reads the state of keys and buttons once per frame, so a key pressed and let
// go within one frame would never be seen down; here such a pair is spread over two frames, and
// text typed after a key waits for the frame after it, so that every tap counts and in order.
#pragma once
#include <bitset>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "desktop/input/key.h"

struct ImGuiIO;

namespace desktop {

class InputQueue {
 public:
  // The pointer buttons ImGui tells apart: primary, secondary, middle.
  static constexpr int kButtonCount = 3;

  void movePointer(float x, float y);
  // The pointer left the window: nothing is hovered any more.
  void pointerLeft();
  void setButton(int button, bool down);
  // Wheel turns; positive scrolls up.
  void wheel(float turns);
  void setKey(Key key, bool down);
  void text(std::string_view utf8);
  // The window lost the keyboard: every key and button held goes up.
  void releaseAll();

  // Whether events wait for a later frame.
  bool pending() const { return !events_.empty(); }
  // Whether a key or button is down once every queued event is applied.
  bool anyHeld() const { return heldKeys_.any() || heldButtons_.any(); }

  // Says, before a press is applied, whether it must wait a frame: the frame without it can
  // then close what the press lands outside of (an open list), so the press reaches what lies
  // under. Coordinates are the pointer's, in window points.
  using HoldPress = std::function<bool(float x, float y)>;

  struct Applied {
    bool anyEvent = false;     // something reached ImGui in this frame
    bool keyOrButton = false;  // among it a key, button or text
    bool pressHeld = false;    // a press was kept back for `holdPress`
  };
  // Hands ImGui the events of one frame, oldest first. The frame's batch ends before an event
  // that would change a key or button already changed in it, before a key or button after text,
  // before text after a key or button, and before a pointer move after a button change. A press
  // that `holdPress` asks to wait ends the batch too, once.
  Applied applyFrame(ImGuiIO& io, const HoldPress& holdPress = {});

 private:
  enum class Kind { pointer, pointerLeft, button, wheel, key, text };
  struct Event {
    Kind kind = Kind::pointer;
    float x = 0.0f;
    float y = 0.0f;
    int index = 0;  // button or key slot
    bool down = false;
    std::string text;
    bool heldOnce = false;
  };

  std::deque<Event> events_;
  std::bitset<kKeyCount> heldKeys_;
  std::bitset<kButtonCount> heldButtons_;
};

}  // namespace desktop
