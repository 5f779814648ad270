/*
 * Queues input events and passes them to ImGui's IO in batches, one for each applyFrame call. The
 * setters append to events_, and those for keys and buttons also record the new state in the held
 * sets, which therefore run ahead of the IO while events wait. applyFrame pops events until one
 * would clash with the batch, and leaves that one at the head for the next call.
 */
#include "desktop/input/input_queue.h"

#include <imgui.h>

#include <cfloat>

namespace desktop {
namespace {

// ImGui takes modifiers from these flags, so setting KeysDown alone would leave shortcuts such as
// Ctrl+C dead.
void applyModifier(ImGuiIO& io, int slot, bool down) {
  if (slot == keySlot(Key::shift)) io.KeyShift = down;
  if (slot == keySlot(Key::ctrl)) io.KeyCtrl = down;
  if (slot == keySlot(Key::alt)) io.KeyAlt = down;
  if (slot == keySlot(Key::super)) io.KeySuper = down;
}

}  // namespace

void InputQueue::movePointer(float x, float y) {
  // The event keeps its default kind, which is pointer.
  Event& event = events_.emplace_back();
  event.x = x;
  event.y = y;
}

void InputQueue::pointerLeft() { events_.emplace_back().kind = Kind::pointerLeft; }

void InputQueue::setButton(int button, bool down) {
  // An index outside the range would make the bitset throw.
  if (button < 0 || button >= kButtonCount) return;
  heldButtons_.set(static_cast<std::size_t>(button), down);
  Event& event = events_.emplace_back();
  event.kind = Kind::button;
  event.index = button;
  event.down = down;
}

void InputQueue::wheel(float turns) {
  Event& event = events_.emplace_back();
  event.kind = Kind::wheel;
  event.y = turns;
}

void InputQueue::setKey(Key key, bool down) {
  heldKeys_.set(static_cast<std::size_t>(keySlot(key)), down);
  Event& event = events_.emplace_back();
  event.kind = Kind::key;
  event.index = keySlot(key);
  event.down = down;
}

void InputQueue::text(std::string_view utf8) {
  if (utf8.empty()) return;
  Event& event = events_.emplace_back();
  event.kind = Kind::text;
  event.text = std::string(utf8);
}

// The releases queue behind events still waiting, so a press not yet applied is seen down before
// it goes up.
void InputQueue::releaseAll() {
  for (int key = 0; key < kKeyCount; ++key) {
    if (heldKeys_.test(static_cast<std::size_t>(key))) setKey(static_cast<Key>(key), false);
  }
  for (int button = 0; button < kButtonCount; ++button) {
    if (heldButtons_.test(static_cast<std::size_t>(button))) setButton(button, false);
  }
}

InputQueue::Applied InputQueue::applyFrame(ImGuiIO& io, const HoldPress& holdPress) {
  Applied applied;
  bool pointerMoved = false;
  bool wheeled = false;
  bool textTyped = false;
  std::bitset<kKeyCount> keysChanged;
  std::bitset<kButtonCount> buttonsChanged;

  while (!events_.empty()) {
    Event& event = events_.front();
    switch (event.kind) {
      case Kind::pointer:
      case Kind::pointerLeft:
        // A move after a button change would put the press or release in the wrong place.
        if (buttonsChanged.any() || wheeled || keysChanged.any() || textTyped) return applied;
        io.MousePos = event.kind == Kind::pointer ? ImVec2{event.x, event.y} : ImVec2{-FLT_MAX, -FLT_MAX};
        pointerMoved = true;
        break;
      case Kind::button: {
        const auto button = static_cast<std::size_t>(event.index);
        // ImGui already has this state, so the event is popped without ending the batch or setting
        // keyOrButton.
        if (io.MouseDown[button] == event.down) break;
        // For a queued press and release, the first call applies the press and stops here at the
        // release, which the next call applies. A changed key doesn't stop a button, so Ctrl and
        // the click after it can share a frame.
        if (buttonsChanged.test(button) || wheeled || textTyped) return applied;
        // The held press stays at the head marked heldOnce, so the next call applies it without
        // asking again.
        if (event.down && !event.heldOnce && holdPress && holdPress(io.MousePos.x, io.MousePos.y)) {
          event.heldOnce = true;
          applied.pressHeld = true;
          return applied;
        }
        io.MouseDown[button] = event.down;
        buttonsChanged.set(button);
        applied.keyOrButton = true;
        break;
      }
      case Kind::wheel:
        if (pointerMoved || buttonsChanged.any()) return applied;
        // Turns in one batch add up: 1 and then 0.5 scroll by 1.5.
        io.MouseWheel += event.y;
        wheeled = true;
        break;
      case Kind::key: {
        const auto slot = static_cast<std::size_t>(event.index);
        if (io.KeysDown[slot] == event.down) break;
        // Different keys may change in one batch; the same key changing twice may not.
        if (keysChanged.test(slot) || textTyped || buttonsChanged.any()) return applied;
        io.KeysDown[slot] = event.down;
        applyModifier(io, event.index, event.down);
        keysChanged.set(slot);
        applied.keyOrButton = true;
        break;
      }
      case Kind::text:
        if (keysChanged.any() || buttonsChanged.any() || pointerMoved || wheeled) return applied;
        io.AddInputCharactersUTF8(event.text.c_str());
        textTyped = true;
        applied.keyOrButton = true;
        break;
    }
    applied.anyEvent = true;
    events_.pop_front();
  }
  return applied;
}

}  // namespace desktop
