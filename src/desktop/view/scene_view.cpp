#include "desktop/view/scene_view.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <utility>

namespace desktop {
namespace {

constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                         ImGuiWindowFlags_NoSavedSettings;

constexpr float kDialogRounding = 10.0f;
// What shows through the dimmed layer under a dialog.
const ImVec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};

std::string panelId(int index) { return "##panel" + std::to_string(index); }

}  // namespace

void SceneView::draw(engine::Scene& scene, const Frame& frame, Actions& pressed,
                     const std::function<void()>& drawOver) {
  drawn_.clear();
  pressed_ = &pressed;
  frame_ = frame;
  now_ = {};
  holdInput_ = false;
  askedForNextFrame_ = false;
  focusNow_ = std::exchange(focusNext_, nullptr);

  std::vector<engine::SceneObject*> shown;
  std::vector<int> indices;
  const auto& panels = scene.root().children();
  for (std::size_t i = 0; i < panels.size(); ++i) {
    if (!panels[i]->activeSelf()) continue;
    shown.push_back(panels[i].get());
    indices.push_back(static_cast<int>(i));
  }
  now_.panels.assign(shown.begin(), shown.end());

  const KeyPresses keys = list_.beginFrame(last_.openList != nullptr,
                                           frame.keysToScene ? frame.keys : KeyPresses{}, frame.pressHeld);
  std::vector<const engine::SceneObject*> layers(shown.begin(), shown.end());
  if (!frame.keysToScene) layers.push_back(nullptr);
  focus_.beginFrame(layers, shown.size() > 1, keys);

  if (!shown.empty()) drawPage(*shown.front(), indices.front(), frame.area, shown.size() == 1);
  topIsDialog_ = false;
  drawCovering(shown, indices, shown.empty() ? 0 : 1, drawOver);
  // ImGui dims all that lies under the top modal, the banner's strip too; a panel that covers the
  // whole scene is a screen of its own, and leaves the banner as it is.
  ImGui::GetStyle().Colors[ImGuiCol_ModalWindowDimBg] = topIsDialog_ ? kDim : ImVec4{0.0f, 0.0f, 0.0f, 0.0f};

  focus_.endFrame();
  list_.endFrame();
  layersChanged_ = now_.coversDiffer(last_);
  last_ = std::move(now_);
  pressed_ = nullptr;
}

bool SceneView::panelsChangedSince(const engine::Scene& scene) const {
  std::size_t at = 0;
  for (const auto& panel : scene.root().children()) {
    if (!panel->activeSelf()) continue;
    if (at >= last_.panels.size() || last_.panels[at] != panel.get()) return true;
    ++at;
  }
  return at != last_.panels.size();
}

// The lowest panel is the page: a plain window that stays under everything else.
void SceneView::drawPage(engine::SceneObject& panel, int index, const ScreenRect& area, bool onTop) {
  const auto* rect = panel.get<engine::RectTransform>();
  const ScreenRect placed = rect ? clampTo(placeRect(area, *rect, style_.pointsPerUnit), area) : area;
  ImGui::SetNextWindowPos({placed.x, placed.y});
  ImGui::SetNextWindowSize({placed.width, placed.height});
  // The cleared frame, in the windows' colour, is the page's background: a software renderer
  // then has a whole screen less to fill.
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4{0.0f, 0.0f, 0.0f, 0.0f});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding,
                      {sidePadding(placed.width), ImGui::GetStyle().WindowPadding.y});
  ImGui::Begin(panelId(index).c_str(), nullptr, kPanelFlags | ImGuiWindowFlags_NoBringToFrontOnFocus);
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
  drawn_.recordWindow(panel);
  drawPanelContents(panel, onTop);
  ImGui::End();
}

// Each panel after the page is a modal opened inside the one before it, so ImGui stacks them in
// scene order, dims what lies under the top one and lets only that one take input. What covers
// every panel opens inside the last.
void SceneView::drawCovering(const std::vector<engine::SceneObject*>& shown, const std::vector<int>& indices,
                             std::size_t next, const std::function<void()>& drawOver) {
  const std::size_t level = now_.modals.size();
  if (next >= shown.size()) {
    closeDroppedModal(level);
    drawOver();
    return;
  }
  engine::SceneObject& panel = *shown[next];
  const std::string id = panelId(indices[next]);
  now_.modals.push_back(id);

  const ScreenRect& area = frame_.area;
  const auto* rect = panel.get<engine::RectTransform>();
  const ScreenRect placed = rect ? clampTo(placeRect(area, *rect, style_.pointsPerUnit), area) : area;
  const bool dialog = placed.width < area.width - 0.5f || placed.height < area.height - 0.5f;
  topIsDialog_ = dialog;
  ImGuiWindowFlags flags = kPanelFlags;
  if (dialog) {
    // As wide as the scene says, as tall as what it holds, and never taller than the window:
    // beyond that it scrolls.
    ImGui::SetNextWindowPos({placed.x + placed.width * 0.5f, placed.y + placed.height * 0.5f},
                            ImGuiCond_Always, {0.5f, 0.5f});
    ImGui::SetNextWindowSizeConstraints({placed.width, 0.0f}, {placed.width, area.height});
    flags |= ImGuiWindowFlags_AlwaysAutoResize;
    ImGui::PushStyleVar(ImGuiStyleVar_PopupRounding, kDialogRounding);
    ImGui::PushStyleVar(ImGuiStyleVar_PopupBorderSize, 1.0f);
  } else {
    ImGui::SetNextWindowPos({placed.x, placed.y});
    ImGui::SetNextWindowSize({placed.width, placed.height});
    ImGui::PushStyleVar(ImGuiStyleVar_PopupRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_PopupBorderSize, 0.0f);
  }
  const ImGuiStyle& style = ImGui::GetStyle();
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding,
                      {dialog ? style.WindowPadding.x : sidePadding(placed.width), style.WindowPadding.y});
  ImGui::PushStyleColor(ImGuiCol_PopupBg,
                        ImGui::GetStyleColorVec4(dialog ? ImGuiCol_PopupBg : ImGuiCol_WindowBg));
  if (!ImGui::IsPopupOpen(id.c_str())) ImGui::OpenPopup(id.c_str());
  const bool open = ImGui::BeginPopupModal(id.c_str(), nullptr, flags);
  ImGui::PopStyleColor();
  ImGui::PopStyleVar(3);
  if (!open) return;
  drawn_.recordWindow(panel);
  drawPanelContents(panel, next + 1 == shown.size() && frame_.keysToScene);
  drawCovering(shown, indices, next + 1, drawOver);
  ImGui::EndPopup();
}

// A modal ImGui still holds open at `level` that the scene no longer shows: it is begun once
// more, empty and unseen, to close it (and whatever ImGui stacked on it) before anything reads
// input under it.
void SceneView::closeDroppedModal(std::size_t level) {
  if (level >= last_.modals.size()) return;
  const char* id = last_.modals[level].c_str();
  if (!ImGui::IsPopupOpen(id)) return;
  ImGui::SetNextWindowSize({1.0f, 1.0f});
  if (ImGui::BeginPopupModal(id, nullptr,
                             ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                 ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings)) {
    ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
  }
}

void SceneView::drawPanelContents(engine::SceneObject& panel, bool onTop) {
  drawingTop_ = onTop;
  inToggleRow_ = false;
  lastLabel_.reset();
  ImGui::PushItemWidth(-FLT_MIN);
  drawWidgets(panel);
  drawChildren(panel);
  ImGui::PopItemWidth();
  drawingTop_ = false;
}

float SceneView::sidePadding(float width) const {
  return std::max(ImGui::GetStyle().WindowPadding.x, (width - style_.widestContent) / 2.0f);
}

void SceneView::drawChildren(engine::SceneObject& object) {
  const auto& children = object.children();
  const ImGuiStyle& style = ImGui::GetStyle();
  const RowMetrics metrics{
      ImGui::GetContentRegionAvail().x, style_.rowGap, style.FramePadding.x, style_.narrowestControl,
      [](std::string_view text) { return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x; }};
  const RowPlan plan = planRows(children, metrics);
  for (const Row& row : plan.rows) {
    const std::size_t first = row.children.front();
    switch (row.kind) {
      case Row::Kind::alone:
        drawSubtree(*children[first], static_cast<int>(first));
        break;
      case Row::Kind::captioned:
        drawCaptioned(*children[first], first, *children[row.children.back()], row.children.back(),
                      plan.captionColumn);
        break;
      case Row::Kind::side:
        rowItemWidth_ = row.itemWidth;
        for (const std::size_t at : row.children) {
          if (at != first) ImGui::SameLine(0.0f, style_.rowGap);
          drawSubtree(*children[at], static_cast<int>(at));
        }
        rowItemWidth_ = 0.0f;
        break;
    }
  }
}

// Beside its control, the caption sits on the control's text line; above it, close to it.
void SceneView::drawCaptioned(engine::SceneObject& caption, std::size_t captionAt,
                              engine::SceneObject& control, std::size_t controlAt, float column) {
  if (column > 0.0f) {
    ImGui::AlignTextToFramePadding();
    drawSubtree(caption, static_cast<int>(captionAt));
    ImGui::SameLine(ImGui::GetCursorStartPos().x + column);
  } else {
    drawSubtree(caption, static_cast<int>(captionAt));
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y + style_.captionGap);
  }
  drawSubtree(control, static_cast<int>(controlAt));
}

// ImGui ids follow positions in the scene, not addresses: the objects a request makes anew each
// time (the cards) then reuse the same few ImGui windows instead of adding one each.
void SceneView::drawSubtree(engine::SceneObject& object, int position) {
  if (!object.activeSelf()) return;
  ImGui::PushID(position);
  drawWidgets(object);
  if (object.get<engine::VerticalLayout>() != nullptr) {
    drawCards(object);
  } else {
    drawChildren(object);
  }
  ImGui::PopID();
}

}  // namespace desktop
