// The widgets of a panel as ImGui items, and what the keyboard does with them.
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <climits>

#include "desktop/view/scene_view.h"

namespace desktop {
namespace {

using Kind = KeyboardFocus::Kind;

// Rows an open list shows before it scrolls.
constexpr int kListRows = 12;
const ImVec2 kListPadding{6.0f, 6.0f};
const ImVec2 kListSpacing{8.0f, 4.0f};
constexpr float kFocusRingGap = 3.0f;
constexpr float kFocusRingWidth = 2.0f;

ScreenRect lastItemRect() {
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Where an open list goes: over its own box and up from there, so that what follows the box (the
// next field and its caption) stays in sight; down from the box's top where there is more room
// below and the list does not fit above.
ScreenRect placeList(const ScreenRect& box, const ScreenRect& area, float height) {
  const float above = box.y + box.height - area.y;
  const float below = area.y + area.height - box.y;
  if (height <= above || above >= below) {
    const float h = std::min(height, above);
    return {box.x, box.y + box.height - h, box.width, h};
  }
  return {box.x, box.y, box.width, std::min(height, below)};
}

// Whether the pointer, not a request of the keyboard's, just made the last item active.
bool pressedByPointer() { return ImGui::IsItemActivated() && ImGui::IsMouseClicked(ImGuiMouseButton_Left); }

}  // namespace

void SceneView::drawWidgets(engine::SceneObject& object) {
  if (auto* label = object.get<engine::TextLabel>()) {
    inToggleRow_ = false;
    ImGui::PushTextWrapPos(0.0f);
    ImGui::TextUnformatted(label->text.data(), label->text.data() + label->text.size());
    ImGui::PopTextWrapPos();
    recordLastItem(object);
  }
  if (auto* input = object.get<engine::TextInput>()) drawTextField(object, *input);
  if (auto* dropdown = object.get<engine::Dropdown>()) drawDropdown(object, *dropdown);
  if (auto* toggle = object.get<engine::Toggle>()) drawToggle(object, *toggle);
  if (auto* button = object.get<engine::Button>()) drawButton(object, *button);
}

KeyboardFocus::Control SceneView::focusControl(const engine::SceneObject& object, KeyboardFocus::Kind kind) {
  return drawingTop_ ? focus_.enter(object, kind) : KeyboardFocus::Control{};
}

void SceneView::afterControl(const engine::SceneObject& object, const KeyboardFocus::Control& control,
                             bool editing) {
  if (!drawingTop_) return;
  focus_.leave(object, pressedByPointer(), editing);
  if (control.arrived) {
    // Scroll what the keyboard moved to into sight.
    const float top = ImGui::GetWindowPos().y;
    const float bottom = top + ImGui::GetWindowHeight();
    if (ImGui::GetItemRectMin().y < top || ImGui::GetItemRectMax().y > bottom) ImGui::SetScrollHereY(0.5f);
  }
  if (control.focused && focus_.ringShown()) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ImGui::GetWindowDrawList()->AddRect(
        {min.x - kFocusRingGap, min.y - kFocusRingGap}, {max.x + kFocusRingGap, max.y + kFocusRingGap},
        ImGui::GetColorU32(ImGuiCol_NavHighlight), ImGui::GetStyle().FrameRounding, 0, kFocusRingWidth);
  }
}

void SceneView::drawTextField(engine::SceneObject& object, engine::TextInput& input) {
  inToggleRow_ = false;
  const auto control = focusControl(object, Kind::textField);
  ImGuiInputTextFlags flags = 0;
  if (control.arrived) {
    ImGui::SetKeyboardFocusHere();
    holdInput_ = true;
  }
  // The keyboard selects what a field holds when it moves there, as desktop forms do.
  if (control.focused && editing_ != &object) flags |= ImGuiInputTextFlags_AutoSelectAll;
  // A field the keyboard has left is drawn once under another id: ImGui ends the edit of an item
  // that is not drawn.
  const bool release = editing_ == &object && drawingTop_ && !control.focused;
  if (release) ImGui::PushID("released");
  // Any text is accepted here; the request is what rejects a text that is not a number.
  ImGui::InputTextWithHint("##text", input.placeholder.c_str(), &input.text, flags);
  if (release) ImGui::PopID();
  const bool editing = ImGui::IsItemActive();
  if (editing) editingNow_ = &object;
  afterControl(object, control, editing);
  recordLastItem(object);
}

void SceneView::drawDropdown(engine::SceneObject& object, engine::Dropdown& dropdown) {
  inToggleRow_ = false;
  const auto control = focusControl(object, Kind::dropdown);
  // An index that names no option shows as an empty choice rather than reading past the list.
  const int count = static_cast<int>(dropdown.options.size());
  const bool named = dropdown.value >= 0 && dropdown.value < count;
  const std::string preview =
      (named ? dropdown.options[static_cast<std::size_t>(dropdown.value)] : std::string()) + "###box";

  const ImGuiStyle& style = ImGui::GetStyle();
  ImGui::PushStyleColor(ImGuiCol_Button, style.Colors[ImGuiCol_FrameBg]);
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, style.Colors[ImGuiCol_FrameBgHovered]);
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, style.Colors[ImGuiCol_FrameBgActive]);
  ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, {0.0f, 0.5f});
  const bool clicked = ImGui::Button(preview.c_str(), {-FLT_MIN, 0.0f});
  ImGui::PopStyleVar();
  ImGui::PopStyleColor(3);
  const ScreenRect box = lastItemRect();
  // The arrow, on a square of the button colour at the box's right end.
  const float side = box.height;
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const ImVec2 arrowMin{box.x + box.width - side, box.y};
  draw->AddRectFilled(arrowMin, {box.x + box.width, box.y + box.height}, ImGui::GetColorU32(ImGuiCol_Button),
                      style.FrameRounding, ImDrawFlags_RoundCornersRight);
  const float r = side * 0.22f;
  const ImVec2 c{arrowMin.x + side * 0.5f, arrowMin.y + side * 0.5f};
  draw->AddTriangleFilled({c.x - r, c.y - r * 0.6f}, {c.x + r, c.y - r * 0.6f}, {c.x, c.y + r * 0.8f},
                          ImGui::GetColorU32(ImGuiCol_Text));

  if ((clicked || control.pressed) && openList_ != &object) {
    ImGui::OpenPopup("##list");
    openRequest_ = &object;
    highlight_ = named ? dropdown.value : 0;
    highlightMoved_ = true;
  }
  afterControl(object, control, false);
  record(object, -1, box);
  drawList(object, dropdown, box);
}

// The options in a pop-up of their own; a click picks one, and so do the keys (handleListKeys).
void SceneView::drawList(engine::SceneObject& object, engine::Dropdown& dropdown, const ScreenRect& box) {
  if (openList_ != &object && openRequest_ != &object) return;
  const int count = static_cast<int>(dropdown.options.size());
  const float pitch = ImGui::GetTextLineHeight() + kListSpacing.y;
  const int rows = std::clamp(count, 1, kListRows);
  const float height = static_cast<float>(rows) * pitch - kListSpacing.y + 2.0f * kListPadding.y;
  const ScreenRect placed = placeList(box, frame_.area, height);
  ImGui::SetNextWindowPos({placed.x, placed.y});
  ImGui::SetNextWindowSize({placed.width, placed.height});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, kListPadding);
  const bool open = ImGui::BeginPopup("##list", ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  ImGui::PopStyleVar();
  if (!open) return;

  highlight_ = std::clamp(highlight_, 0, std::max(0, count - 1));
  if (commitHighlight_ && highlight_ >= 0 && highlight_ < count) dropdown.value = highlight_;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, kListSpacing);
  for (int i = 0; i < count; ++i) {
    ImGui::PushID(i);
    if (ImGui::Selectable(dropdown.options[static_cast<std::size_t>(i)].c_str(), i == highlight_)) {
      dropdown.value = i;
      closeList_ = true;
    }
    if (i == highlight_ && highlightMoved_) ImGui::SetScrollHereY(0.5f);
    recordLastItem(object, i);
    ImGui::PopID();
  }
  ImGui::PopStyleVar();
  if (closeList_) {
    ImGui::CloseCurrentPopup();
  } else {
    openListNow_ = &object;
    const ImVec2 at = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    listRect_ = {at.x, at.y, size.x, size.y};
    listBox_ = box;
  }
  ImGui::EndPopup();
}

void SceneView::handleListKeys(const KeyPresses& keys) {
  if (keys.rows != 0) {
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
  if (keys.enter || keys.space) commitHighlight_ = true;
  if (keys.enter || keys.space || keys.escape || keys.next || keys.previous) closeList_ = true;
}

void SceneView::drawToggle(engine::SceneObject& object, engine::Toggle& toggle) {
  const ImGuiStyle& style = ImGui::GetStyle();
  const float width =
      ImGui::GetFrameHeight() + style.ItemInnerSpacing.x + ImGui::CalcTextSize(toggle.caption.c_str()).x;
  const float rowEnd = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
  if (inToggleRow_ && ImGui::GetItemRectMax().x + style.ItemSpacing.x + width <= rowEnd) ImGui::SameLine();
  const auto control = focusControl(object, Kind::toggle);
  ImGui::Checkbox(toggle.caption.c_str(), &toggle.isOn);
  if (control.pressed) toggle.isOn = !toggle.isOn;
  afterControl(object, control, false);
  recordLastItem(object);
  inToggleRow_ = true;
}

void SceneView::drawButton(engine::SceneObject& object, engine::Button& button) {
  inToggleRow_ = false;
  const auto control = focusControl(object, Kind::button);
  const bool clicked = ImGui::Button(button.caption.c_str(), {-FLT_MIN, 0.0f});
  if ((clicked || control.pressed) && button.onClick) pressed_->push_back(button.onClick);
  afterControl(object, control, false);
  recordLastItem(object);
}

}  // namespace desktop
