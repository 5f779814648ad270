// The results' list of cards, as ImGui child windows at the heights the layout gives them.
#include <imgui.h>

#include <algorithm>
#include <vector>

#include "desktop/view/scene_view.h"

namespace desktop {
namespace {

constexpr ImGuiWindowFlags kCardFlags = ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
// Rows in a card sit closer than in a form.
const ImVec2 kCardItemSpacing{8.0f, 3.0f};
const ImVec2 kCardPadding{12.0f, 8.0f};

}  // namespace

// The list takes the rest of its panel and scrolls; it stacks its shown children from the top,
// each at the height its rectangle gives, and scrolls over at least the layout's own height.
void SceneView::drawCards(engine::SceneObject& container) {
  inToggleRow_ = false;
  const float spacing = container.get<engine::VerticalLayout>()->spacing * style_.pointsPerUnit;
  const ImVec2 available = ImGui::GetContentRegionAvail();
  const float listHeight = std::max(available.y, 3.0f * ImGui::GetFrameHeight());
  // The cards stand on the panel itself.
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4{0.0f, 0.0f, 0.0f, 0.0f});
  ImGui::BeginChild("##list", {available.x, listHeight});
  ImGui::PopStyleColor();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  drawn_.record(container, -1, {at.x, at.y, available.x, listHeight});

  const ScreenRect inner{0.0f, 0.0f, ImGui::GetContentRegionAvail().x, listHeight};
  const auto* rect = container.get<engine::RectTransform>();
  const float layoutHeight = rect ? placeRect(inner, *rect, style_.pointsPerUnit).height : 0.0f;
  float top = 0.0f;
  const auto& children = container.children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    engine::SceneObject& child = *children[i];
    if (!child.activeSelf()) continue;
    const auto* childRect = child.get<engine::RectTransform>();
    if (childRect == nullptr) {
      // Nothing to size it by: it flows like any widget.
      ImGui::SetCursorPos({0.0f, top});
      drawSubtree(child, static_cast<int>(i));
      top = ImGui::GetCursorPosY();
      continue;
    }
    ScreenRect cell = placeRect(inner, *childRect, style_.pointsPerUnit);
    cell.y = top;
    drawCard(child, static_cast<int>(i), cell);
    top += cell.height + spacing;
  }
  // The scroll range: the layout's height, but never short of the last card.
  ImGui::SetCursorPos({0.0f, std::max(layoutHeight, top - spacing)});
  ImGui::Dummy({0.0f, 0.0f});
  ImGui::EndChild();
}

// The first line names the card; the others follow in two columns.
void SceneView::drawCardLines(engine::SceneObject& card) {
  const auto& children = card.children();
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i]->activeSelf()) shown.push_back(i);
  }
  if (shown.empty()) return;
  drawSubtree(*children[shown.front()], static_cast<int>(shown.front()));
  const float left = ImGui::GetCursorPosX();
  const float column = (ImGui::GetContentRegionAvail().x - style_.rowGap) / 2.0f;
  for (std::size_t k = 1; k < shown.size(); k += 2) {
    const float top = ImGui::GetCursorPosY();
    float bottom = top;
    for (std::size_t c = 0; c < 2 && k + c < shown.size(); ++c) {
      const float x = left + static_cast<float>(c) * (column + style_.rowGap);
      ImGui::SetCursorPos({x, top});
      wrapAt_ = x + column;
      drawSubtree(*children[shown[k + c]], static_cast<int>(shown[k + c]));
      bottom = std::max(bottom, ImGui::GetCursorPosY());
    }
    wrapAt_ = 0.0f;
    ImGui::SetCursorPos({left, bottom});
  }
}

void SceneView::drawCard(engine::SceneObject& card, int position, const ScreenRect& cell) {
  ImGui::PushID(position);
  ImGui::SetCursorPos({cell.x, cell.y});
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, kCardItemSpacing);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, kCardPadding);
  ImGui::BeginChild("##card", {std::max(1.0f, cell.width), std::max(1.0f, cell.height)}, true, kCardFlags);
  inToggleRow_ = false;
  drawWidgets(card);
  drawCardLines(card);
  ImGui::EndChild();
  ImGui::PopStyleVar(2);
  drawn_.recordLastItem(card);
  inToggleRow_ = false;
  ImGui::PopID();
}

}  // namespace desktop
