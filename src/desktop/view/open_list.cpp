/*
 * Works a drop-down's pop-up list over the course of a frame. beginFrame turns keys into a moved
 * highlight and pending pick and close flags, open requests a list, draw applies all of it to the
 * options inside the pop-up, and endFrame clears what was pending. A pick by key therefore changes
 * the drop-down's value only once draw runs, and endFrame must come after draw, or the request and
 * the flags would be lost.
 */
#include "desktop/view/open_list.h"

#include <imgui.h>

#include <algorithm>
#include <climits>

namespace desktop {
namespace {

// Rows an open list shows before it scrolls.
constexpr int kListRows = 12;
const ImVec2 kListPadding{6.0f, 6.0f};
const ImVec2 kListSpacing{8.0f, 4.0f};

// Where an open list goes: under its box, as desktop forms open them, where it fits there; else
// over the box where it fits there; else on the side with more room, as tall as that room.
ScreenRect placeList(const ScreenRect& box, const ScreenRect& area, float height) {
  // With an area from 0 to 600, a box at 500 of height 30 and a list of 200, below is 70 and above
  // is 500, so the list goes over the box, at 300.
  const float below = area.y + area.height - (box.y + box.height);
  const float above = box.y - area.y;
  if (height <= below || below >= above)
    return {box.x, box.y + box.height, box.width, std::min(height, below)};
  const float h = std::min(height, above);
  return {box.x, box.y - h, box.width, h};
}

bool within(const ScreenRect& r, float x, float y) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

}  // namespace

KeyPresses OpenList::beginFrame(bool open, const KeyPresses& keys, bool pressHeld) {
  if (!open) return keys;
  if (pressHeld) close_ = true;
  if (keys.rows != 0) {
    // Only the lower end is bounded here, because the option count is not known until draw, which
    // clamps the upper end, as it does for the INT_MAX of the End key.
    highlight_ = std::max(0, highlight_ + keys.rows);
    highlightMoved_ = true;
  }
  if (keys.home) {
    highlight_ = 0;
    highlightMoved_ = true;
  }
  if (keys.end) {
    highlight_ = INT_MAX;
    highlightMoved_ = true;
  }
  if (keys.enter || keys.space) commit_ = true;
  if (keys.enter || keys.space || keys.escape || keys.next || keys.previous) close_ = true;
  return KeyPresses{.next = keys.next, .previous = keys.previous};
}

void OpenList::open(const engine::SceneObject& dropdown, int choice) {
  ImGui::OpenPopup("##list");
  requested_ = &dropdown;
  highlight_ = choice;
  highlightMoved_ = true;
}

bool OpenList::draw(const engine::SceneObject& object, engine::Dropdown& dropdown, bool wasOpen,
                    const ScreenRect& box, const ScreenRect& area, DrawnItems& drawn) {
  // The request lasts just this frame; from the next one on, wasOpen has to carry the open state.
  if (!wasOpen && requested_ != &object) return false;
  const int count = static_cast<int>(dropdown.options.size());
  const float pitch = ImGui::GetTextLineHeight() + kListSpacing.y;
  const int rows = std::clamp(count, 1, kListRows);
  // Spacing lies between rows only: three options at a text height of 16 give 3 * 20 - 4 + 12 =
  // 68.
  const float height = static_cast<float>(rows) * pitch - kListSpacing.y + 2.0f * kListPadding.y;
  const ScreenRect placed = placeList(box, area, height);
  ImGui::SetNextWindowPos({placed.x, placed.y});
  ImGui::SetNextWindowSize({placed.width, placed.height});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, kListPadding);
  const bool shown = ImGui::BeginPopup("##list", ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  ImGui::PopStyleVar();
  if (!shown) return false;

  highlight_ = std::clamp(highlight_, 0, std::max(0, count - 1));
  // With no options the count is 0, so the range check leaves the value untouched.
  if (commit_ && highlight_ >= 0 && highlight_ < count) dropdown.value = highlight_;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, kListSpacing);
  for (int i = 0; i < count; ++i) {
    ImGui::PushID(i);
    if (ImGui::Selectable(dropdown.options[static_cast<std::size_t>(i)].c_str(), i == highlight_)) {
      dropdown.value = i;
      close_ = true;
    }
    // Scrolls only on a move; done every frame, it would pull the list back to the highlight after
    // the wheel had moved it.
    if (i == highlight_ && highlightMoved_) ImGui::SetScrollHereY(0.5f);
    drawn.recordLastItem(object, i);
    ImGui::PopID();
  }
  ImGui::PopStyleVar();
  const bool staysOpen = !close_;
  if (staysOpen) {
    const ImVec2 at = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    rect_ = {at.x, at.y, size.x, size.y};
    box_ = box;
  } else {
    ImGui::CloseCurrentPopup();
  }
  ImGui::EndPopup();
  return staysOpen;
}

void OpenList::endFrame() {
  requested_ = nullptr;
  close_ = false;
  commit_ = false;
  highlightMoved_ = false;
}

bool OpenList::outside(float x, float y) const { return !within(rect_, x, y) && !within(box_, x, y); }

}  // namespace desktop
