// The widgets of a panel as ImGui items, and what the keyboard does with them.
#include <imgui.h>
#include <imgui_stdlib.h>

#include <cfloat>
#include <optional>
#include <string>
#include <utility>

#include "desktop/view/scene_view.h"
#include "desktop/view/text_sizes.h"

namespace desktop {
namespace {

using Kind = KeyboardFocus::Kind;

constexpr float kFocusRingGap = 3.0f;
constexpr float kFocusRingWidth = 2.0f;

// Whether the pointer, not a request of the keyboard's, just made the last item active.
bool pressedByPointer() { return ImGui::IsItemActivated() && ImGui::IsMouseClicked(ImGuiMouseButton_Left); }

}  // namespace

void SceneView::drawWidgets(engine::SceneObject& object) {
  if (auto* label = object.get<engine::TextLabel>()) {
    inToggleRow_ = false;
    if (label->heading) ImGui::PushFont(fontOf(TextSize::title));
    ImGui::PushTextWrapPos(wrapAt_);
    ImGui::TextUnformatted(label->text.data(), label->text.data() + label->text.size());
    ImGui::PopTextWrapPos();
    if (label->heading) ImGui::PopFont();
    drawn_.recordLastItem(object);
    lastLabel_ = lastItemRect();
  }
  if (auto* input = object.get<engine::TextInput>()) drawTextField(object, *input);
  if (auto* dropdown = object.get<engine::Dropdown>()) drawDropdown(object, *dropdown);
  if (auto* toggle = object.get<engine::Toggle>()) drawToggle(object, *toggle);
  if (auto* button = object.get<engine::Button>()) drawButton(object, *button);
}

void SceneView::scrollIntoSight(const ScreenRect& rect) {
  const float top = ImGui::GetWindowPos().y;
  const float height = ImGui::GetWindowHeight();
  if (rect.y >= top && rect.y + rect.height <= top + height) return;
  askedForNextFrame_ = true;
  const float margin = ImGui::GetStyle().WindowPadding.y;
  // In the content's own coordinates.
  const float from = rect.y - top + ImGui::GetScrollY();
  const float to = from + rect.height;
  if (to + margin <= height) {
    ImGui::SetScrollY(0.0f);  // the panel's top, its title with it
  } else if (rect.y < top) {
    ImGui::SetScrollY(from - margin);
  } else {
    ImGui::SetScrollY(to + margin - height);
  }
}

KeyboardFocus::Control SceneView::focusControl(const engine::SceneObject& object, KeyboardFocus::Kind kind) {
  return drawingTop_ ? focus_.enter(object, kind) : KeyboardFocus::Control{};
}

void SceneView::afterControl(const engine::SceneObject& object, const KeyboardFocus::Control& control,
                             bool editing) {
  const std::optional<ScreenRect> caption = std::exchange(lastLabel_, std::nullopt);
  if (!drawingTop_) return;
  focus_.leave(object, pressedByPointer(), editing);
  // What the keyboard moved to comes into sight with its caption.
  if (control.arrived) {
    ScreenRect sight = lastItemRect();
    if (caption) {
      const float top = std::min(sight.y, caption->y);
      sight.height = std::max(sight.y + sight.height, caption->y + caption->height) - top;
      sight.y = top;
    }
    scrollIntoSight(sight);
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
  // ImGui is asked for the keyboard a frame after the field comes into sight: asked at once, it
  // would scroll the field alone into sight, its caption out of it, after this frame's scroll.
  // Input waits meanwhile, or it would reach no field.
  if (control.arrived) {
    focusNext_ = &object;
    holdInput_ = true;
    askedForNextFrame_ = true;
  } else if (focusNow_ == &object && control.focused) {
    ImGui::SetKeyboardFocusHere();
    holdInput_ = true;
    askedForNextFrame_ = true;
  }
  // The keyboard selects what a field holds when it moves there, as desktop forms do.
  if (control.focused && last_.editing != &object) flags |= ImGuiInputTextFlags_AutoSelectAll;
  // A field the keyboard has left is drawn once under another id: ImGui ends the edit of an item
  // that is not drawn.
  const bool release = last_.editing == &object && drawingTop_ && !control.focused;
  if (release) ImGui::PushID("released");
  // Any text is accepted here; the request is what rejects a text that is not a number.
  ImGui::InputTextWithHint("##text", input.placeholder.c_str(), &input.text, flags);
  if (release) ImGui::PopID();
  const bool editing = ImGui::IsItemActive();
  if (editing) now_.editing = &object;
  afterControl(object, control, editing);
  drawn_.recordLastItem(object);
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

  const bool wasOpen = last_.openList == &object;
  if ((clicked || control.pressed) && !wasOpen) list_.open(object, named ? dropdown.value : 0);
  afterControl(object, control, false);
  drawn_.record(object, -1, box);
  if (list_.draw(object, dropdown, wasOpen, box, frame_.area, drawn_)) now_.openList = &object;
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
  drawn_.recordLastItem(object);
  inToggleRow_ = true;
}

void SceneView::drawButton(engine::SceneObject& object, engine::Button& button) {
  inToggleRow_ = false;
  const auto control = focusControl(object, Kind::button);
  const bool clicked =
      ImGui::Button(button.caption.c_str(), {rowItemWidth_ > 0.0f ? rowItemWidth_ : -FLT_MIN, 0.0f});
  if ((clicked || control.pressed) && button.onClick) pressed_->push_back(button.onClick);
  afterControl(object, control, false);
  drawn_.recordLastItem(object);
}

}  // namespace desktop
