#include "desktop/scene_view.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <string>

namespace desktop {
namespace {

constexpr ImGuiWindowFlags kPanelFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;
constexpr ImGuiWindowFlags kCardFlags = ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;

// Rows in a card sit closer than in a form.
const ImVec2 kCardItemSpacing{8.0f, 3.0f};

void placeNextWindow(const ScreenRect& rect) {
  ImGui::SetNextWindowPos({rect.x, rect.y});
  ImGui::SetNextWindowSize({rect.width, rect.height});
}

}  // namespace

void SceneView::draw(engine::Scene& scene, const ScreenRect& area, Actions& pressed) {
  drawn_.clear();
  windows_.clear();
  bottomPanelDrawn_ = false;
  const auto& panels = scene.root().children();
  for (std::size_t i = 0; i < panels.size(); ++i) {
    if (panels[i]->activeSelf()) drawPanel(*panels[i], static_cast<int>(i), area, pressed);
  }
}

const DrawnItem* SceneView::find(const engine::SceneObject& object, int option) const {
  const auto it = std::find_if(drawn_.begin(), drawn_.end(), [&](const DrawnItem& item) {
    return item.object == &object && item.option == option;
  });
  return it == drawn_.end() ? nullptr : &*it;
}

void SceneView::drawPanel(engine::SceneObject& panel, int index, const ScreenRect& area, Actions& pressed) {
  const auto* rect = panel.get<engine::RectTransform>();
  const ScreenRect placed = rect ? clampTo(placeRect(area, *rect, style_.pointsPerUnit), area) : area;
  const bool dialog = placed.width < area.width - 0.5f || placed.height < area.height - 0.5f;
  // Window names are per panel position, so two panels of one name stay apart.
  const std::string id = "##panel" + std::to_string(index);

  if (dialog) {
    placeNextWindow(area);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4{0.0f, 0.0f, 0.0f, 0.55f});
    ImGui::Begin((id + "cover").c_str(), nullptr,
                 kPanelFlags | ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoNav);
    windows_.push_back(ImGui::GetCurrentWindow());
    ImGui::End();
    ImGui::PopStyleColor();
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 10.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 1.0f);
  }

  // The cleared frame, in the windows' colour, is the lowest panel's background: a software
  // renderer then has a whole screen less to fill.
  const bool bottom = !dialog && !bottomPanelDrawn_;
  bottomPanelDrawn_ = bottomPanelDrawn_ || !dialog;
  if (bottom) ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4{0.0f, 0.0f, 0.0f, 0.0f});
  placeNextWindow(placed);
  ImGui::Begin(id.c_str(), nullptr, kPanelFlags);
  if (bottom) ImGui::PopStyleColor();
  windows_.push_back(ImGui::GetCurrentWindow());
  // Typing goes to the dialog once it opens, not to a field it covers.
  if (dialog && ImGui::IsWindowAppearing()) ImGui::SetWindowFocus();
  ImGui::PushItemWidth(-FLT_MIN);
  inToggleRow_ = false;
  ImGui::PushID(&panel);
  drawWidgets(panel, pressed);
  for (const auto& child : panel.children()) drawSubtree(*child, pressed);
  ImGui::PopID();
  ImGui::PopItemWidth();
  ImGui::End();
  if (dialog) ImGui::PopStyleVar(2);
}

void SceneView::drawSubtree(engine::SceneObject& object, Actions& pressed) {
  if (!object.activeSelf()) return;
  ImGui::PushID(&object);
  drawWidgets(object, pressed);
  if (object.get<engine::VerticalLayout>() != nullptr) {
    drawList(object, pressed);
  } else {
    for (const auto& child : object.children()) drawSubtree(*child, pressed);
  }
  ImGui::PopID();
}

void SceneView::drawWidgets(engine::SceneObject& object, Actions& pressed) {
  if (auto* label = object.get<engine::TextLabel>()) {
    inToggleRow_ = false;
    ImGui::PushTextWrapPos(0.0f);
    ImGui::TextUnformatted(label->text.data(), label->text.data() + label->text.size());
    ImGui::PopTextWrapPos();
    recordLastItem(object);
  }
  if (auto* input = object.get<engine::TextInput>()) {
    inToggleRow_ = false;
    // Any text is accepted here; the request is what rejects a text that is not a number.
    ImGui::InputTextWithHint("##text", input->placeholder.c_str(), &input->text);
    recordLastItem(object);
  }
  if (auto* dropdown = object.get<engine::Dropdown>()) {
    inToggleRow_ = false;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    record(object, -1, {at.x, at.y, ImGui::CalcItemWidth(), ImGui::GetFrameHeight()});
    // An index that names no option shows as an empty choice rather than reading past the list.
    const int count = static_cast<int>(dropdown->options.size());
    const bool named = dropdown->value >= 0 && dropdown->value < count;
    const char* preview = named ? dropdown->options[static_cast<std::size_t>(dropdown->value)].c_str() : "";
    if (ImGui::BeginCombo("##options", preview, ImGuiComboFlags_HeightLarge)) {
      for (int i = 0; i < count; ++i) {
        const bool selected = i == dropdown->value;
        ImGui::PushID(i);
        if (ImGui::Selectable(dropdown->options[static_cast<std::size_t>(i)].c_str(), selected))
          dropdown->value = i;
        if (selected) ImGui::SetItemDefaultFocus();
        recordLastItem(object, i);
        ImGui::PopID();
      }
      ImGui::EndCombo();
    }
  }
  if (auto* toggle = object.get<engine::Toggle>()) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float width =
        ImGui::GetFrameHeight() + style.ItemInnerSpacing.x + ImGui::CalcTextSize(toggle->caption.c_str()).x;
    const float rowEnd = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    if (inToggleRow_ && ImGui::GetItemRectMax().x + style.ItemSpacing.x + width <= rowEnd) ImGui::SameLine();
    ImGui::Checkbox(toggle->caption.c_str(), &toggle->isOn);
    recordLastItem(object);
    inToggleRow_ = true;
  }
  if (auto* button = object.get<engine::Button>()) {
    inToggleRow_ = false;
    if (ImGui::Button(button->caption.c_str(), {-FLT_MIN, 0.0f}) && button->onClick)
      pressed.push_back(button->onClick);
    recordLastItem(object);
  }
}

// The list takes the rest of its panel and scrolls; it stacks its shown children from the top,
// each at the height its rectangle gives, and scrolls over at least the layout's own height.
void SceneView::drawList(engine::SceneObject& container, Actions& pressed) {
  inToggleRow_ = false;
  const float spacing = container.get<engine::VerticalLayout>()->spacing * style_.pointsPerUnit;
  const ImVec2 available = ImGui::GetContentRegionAvail();
  const float listHeight = std::max(available.y, 3.0f * ImGui::GetFrameHeight());
  // The cards stand on the panel itself.
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4{0.0f, 0.0f, 0.0f, 0.0f});
  ImGui::BeginChild("##list", {available.x, listHeight});
  ImGui::PopStyleColor();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  record(container, -1, {at.x, at.y, available.x, listHeight});

  const ScreenRect inner{0.0f, 0.0f, ImGui::GetContentRegionAvail().x, listHeight};
  const auto* rect = container.get<engine::RectTransform>();
  const float layoutHeight = rect ? placeRect(inner, *rect, style_.pointsPerUnit).height : 0.0f;
  float top = 0.0f;
  for (const auto& child : container.children()) {
    if (!child->activeSelf()) continue;
    const auto* childRect = child->get<engine::RectTransform>();
    if (childRect == nullptr) {
      // Nothing to size it by: it flows like any widget.
      ImGui::SetCursorPos({0.0f, top});
      drawSubtree(*child, pressed);
      top = ImGui::GetCursorPosY();
      continue;
    }
    ScreenRect cell = placeRect(inner, *childRect, style_.pointsPerUnit);
    cell.y = top;
    drawCard(*child, cell, pressed);
    top += cell.height + spacing;
  }
  // The scroll range: the layout's height, but never short of the last card.
  ImGui::SetCursorPos({0.0f, std::max(layoutHeight, top - spacing)});
  ImGui::Dummy({0.0f, 0.0f});
  ImGui::EndChild();
}

void SceneView::drawCard(engine::SceneObject& card, const ScreenRect& cell, Actions& pressed) {
  ImGui::PushID(&card);
  ImGui::SetCursorPos({cell.x, cell.y});
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, kCardItemSpacing);
  ImGui::BeginChild("##card", {std::max(1.0f, cell.width), std::max(1.0f, cell.height)}, true, kCardFlags);
  inToggleRow_ = false;
  drawWidgets(card, pressed);
  for (const auto& child : card.children()) drawSubtree(*child, pressed);
  ImGui::EndChild();
  ImGui::PopStyleVar();
  recordLastItem(card);
  inToggleRow_ = false;
  ImGui::PopID();
}

void SceneView::record(const engine::SceneObject& object, int option, const ScreenRect& rect) {
  drawn_.push_back({&object, option, rect});
}

void SceneView::recordLastItem(const engine::SceneObject& object, int option) {
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  record(object, option, {min.x, min.y, max.x - min.x, max.y - min.y});
}

}  // namespace desktop
