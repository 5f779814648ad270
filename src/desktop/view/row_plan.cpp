/*
 * Decides which visible children of a panel share a row. A first pass measures the captions to
 * settle one column for all of them; a second walks the children in order and emits captioned
 * pairs, side-by-side runs or single rows. Both passes use the same caption test, and each visible
 * child lands in exactly one row.
 */
#include "desktop/view/row_plan.h"

#include <algorithm>

namespace desktop {
namespace {

// An object that is only the widget W: no other widget, no children.
template <class W>
const W* only(const engine::SceneObject& object) {
  const W* widget = object.get<W>();
  const int widgets = (object.get<engine::TextLabel>() ? 1 : 0) + (object.get<engine::TextInput>() ? 1 : 0) +
                      (object.get<engine::Dropdown>() ? 1 : 0) + (object.get<engine::Toggle>() ? 1 : 0) +
                      (object.get<engine::Button>() ? 1 : 0);
  return widget != nullptr && widgets == 1 && object.children().empty() ? widget : nullptr;
}

// Plain text of one line: no title, no line break.
const engine::TextLabel* shortLine(const engine::SceneObject& object) {
  const auto* label = only<engine::TextLabel>(object);
  return label != nullptr && !label->heading && label->text.find('\n') == std::string::npos ? label : nullptr;
}

bool fieldOrList(const engine::SceneObject& object) {
  return only<engine::TextInput>(object) != nullptr || only<engine::Dropdown>(object) != nullptr;
}

}  // namespace

RowPlan planRows(const std::vector<std::unique_ptr<engine::SceneObject>>& children,
                 const RowMetrics& metrics) {
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i]->activeSelf()) shown.push_back(i);
  }
  const auto at = [&](std::size_t n) -> const engine::SceneObject& { return *children[shown[n]]; };
  // Only the line directly before a control is its caption: of two lines and then a field, the
  // second is.
  const auto captionAt = [&](std::size_t n) {
    return n + 1 < shown.size() && shortLine(at(n)) != nullptr && fieldOrList(at(n + 1));
  };

  RowPlan plan;
  float widestCaption = 0.0f;
  for (std::size_t n = 0; n < shown.size(); ++n) {
    if (captionAt(n)) widestCaption = std::max(widestCaption, metrics.textWidth(shortLine(at(n))->text));
  }
  // With width 300, widest caption 90, spacing 10 and narrowest control 160, 200 is left for the
  // control, so the column is set to 100.
  if (widestCaption > 0.0f && metrics.width - widestCaption - metrics.spacing >= metrics.narrowestControl)
    plan.captionColumn = widestCaption + metrics.spacing;

  for (std::size_t n = 0; n < shown.size();) {
    if (captionAt(n)) {
      plan.rows.push_back({Row::Kind::captioned, {shown[n], shown[n + 1]}});
      n += 2;
      continue;
    }
    // A run of short lines (none of them a caption), or of buttons.
    std::size_t end = n;
    if (shortLine(at(n)) != nullptr) {
      while (end < shown.size() && shortLine(at(end)) != nullptr && !captionAt(end)) ++end;
    } else if (only<engine::Button>(at(n)) != nullptr) {
      while (end < shown.size() && only<engine::Button>(at(end)) != nullptr) ++end;
    }
    // Zero when the child is neither a short line nor a button, which sends it to a row of its own
    // below.
    const std::size_t count = end - n;
    if (count >= 2) {
      const float gaps = metrics.spacing * static_cast<float>(count - 1);
      float needed = gaps;
      float widestButton = 0.0f;
      for (std::size_t k = n; k < end; ++k) {
        if (const auto* label = shortLine(at(k))) {
          needed += metrics.textWidth(label->text);
        } else {
          widestButton = std::max(widestButton, metrics.textWidth(at(k).get<engine::Button>()->caption) +
                                                    2.0f * metrics.buttonPadding);
        }
      }
      // Two buttons in a width of 300 with a gap of 10 get 145 each; a caption of 120 with padding
      // 8 needs 136 and fits.
      const float share = (metrics.width - gaps) / static_cast<float>(count);
      if (needed <= metrics.width && widestButton <= share) {
        Row row{Row::Kind::side, {}, widestButton > 0.0f ? share : 0.0f};
        for (std::size_t k = n; k < end; ++k) row.children.push_back(shown[k]);
        plan.rows.push_back(std::move(row));
        n = end;
        continue;
      }
    }
    // A run that does not fit gives up just its first child here, and the rest is tried again from
    // the next one.
    plan.rows.push_back({Row::Kind::alone, {shown[n]}});
    ++n;
  }
  return plan;
}

}  // namespace desktop
