#include "desktop/input/keyboard_focus.h"

#include <algorithm>

namespace desktop {

const KeyboardFocus::Entry* KeyboardFocus::focusedEntry() const {
  const auto it =
      std::find_if(order_.begin(), order_.end(), [&](const Entry& e) { return e.control == focused_; });
  return it == order_.end() ? nullptr : &*it;
}

void KeyboardFocus::beginFrame(const std::vector<const engine::SceneObject*>& shown, bool covering,
                               const KeyPresses& keys) {
  const engine::SceneObject* top = shown.empty() ? nullptr : shown.back();
  arrived_ = false;
  press_ = nullptr;
  drawing_.clear();

  if (top != top_) {
    // Remember the focus of a panel that gets covered; give the new top its own back.
    if (top_ != nullptr && std::find(shown.begin(), shown.end(), top_) != shown.end())
      covered_.emplace_back(top_, focused_);
    const auto back =
        std::find_if(covered_.begin(), covered_.end(), [&](const auto& c) { return c.first == top; });
    focused_ = back != covered_.end() ? back->second : nullptr;
    focusFirst_ = focused_ == nullptr;
    arrived_ = true;
    order_.clear();
    top_ = top;
  }
  // Only panels still shown under the top keep a remembered focus.
  std::erase_if(covered_, [&](const auto& c) {
    return c.first == top || std::find(shown.begin(), shown.end(), c.first) == shown.end();
  });

  if (order_.empty()) return;
  const Entry* current = focusedEntry();
  if (keys.next || keys.previous) {
    const auto size = static_cast<std::ptrdiff_t>(order_.size());
    std::ptrdiff_t at = current ? current - order_.data() : (keys.next ? -1 : size);
    at = ((keys.next ? at + 1 : at - 1) % size + size) % size;
    focused_ = order_[static_cast<std::size_t>(at)].control;
    focusFirst_ = false;
    arrived_ = true;
    ringShown_ = true;
    return;
  }
  const auto firstButton =
      std::find_if(order_.begin(), order_.end(), [](const Entry& e) { return e.kind == Kind::button; });
  if (keys.enter && current && current->kind == Kind::textField) {
    if (firstButton != order_.end()) press_ = firstButton->control;
  } else if ((keys.enter || keys.space) && current && current->kind != Kind::textField) {
    press_ = current->control;
  } else if (keys.escape && covering) {
    const auto lastButton =
        std::find_if(order_.rbegin(), order_.rend(), [](const Entry& e) { return e.kind == Kind::button; });
    if (lastButton != order_.rend()) press_ = lastButton->control;
  }
}

KeyboardFocus::Control KeyboardFocus::enter(const engine::SceneObject& control, Kind kind) {
  drawing_.push_back({&control, kind});
  if (focusFirst_) {
    focused_ = &control;
    focusFirst_ = false;
  }
  Control result;
  result.focused = focused_ == &control;
  result.arrived = result.focused && arrived_;
  result.pressed = press_ == &control;
  if (result.focused) focusedDrawn_ = true;
  // The view asks ImGui for the keyboard a frame after the field arrives, and ImGui takes the
  // field up the frame after that.
  if (result.arrived && kind == Kind::textField) editGrace_ = 3;
  return result;
}

void KeyboardFocus::leave(const engine::SceneObject& control, bool activatedByPointer, bool editing) {
  if (activatedByPointer) {
    focused_ = &control;
    focusedDrawn_ = true;
    ringShown_ = false;
    return;
  }
  // A text field that ImGui stopped editing by itself (a press somewhere else) lets the focus go,
  // unless the keyboard has only just handed it over.
  const bool isTextField =
      !drawing_.empty() && drawing_.back().control == &control && drawing_.back().kind == Kind::textField;
  if (!isTextField || focused_ != &control) return;
  if (editing) {
    editGrace_ = 0;
  } else if (editGrace_ > 0) {
    --editGrace_;
  } else {
    focused_ = nullptr;
  }
}

void KeyboardFocus::endFrame() {
  if (!focusedDrawn_) focused_ = nullptr;
  focusedDrawn_ = false;
  order_ = drawing_;
}

}  // namespace desktop
