// How the widgets of a panel share rows, as desktop forms lay them out: a caption beside the
// field or list it names, in a column as wide as the panel's widest caption, where the panel
// leaves the control room enough (else the caption stands above it); short lines of text side by
// side while they fit; buttons side by side while each caption fits an equal share of the row;
// anything else on a row of its own. Hidden children take no row.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene.h"

namespace desktop {

struct RowMetrics {
  // The panel's content width.
  float width = 0.0f;
  // Between two items of a row.
  float spacing = 0.0f;
  // A button's caption has this much room on each side.
  float buttonPadding = 0.0f;
  // The narrowest a field or list beside its caption may be.
  float narrowestControl = 0.0f;
  // The width of a text as drawn.
  std::function<float(std::string_view)> textWidth;
};

struct Row {
  enum class Kind {
    alone,      // one child
    captioned,  // a caption, then the field or list it names
    side,       // labels or buttons side by side
  };
  Kind kind = Kind::alone;
  // The children on the row, by their index among the parent's children (hidden ones between
  // them included).
  std::vector<std::size_t> children;
  // Side-by-side buttons: the width of each.
  float itemWidth = 0.0f;
};

struct RowPlan {
  // Where a captioned row's control begins, from the content's left; 0 when captions stand above
  // their controls.
  float captionColumn = 0.0f;
  std::vector<Row> rows;
};

RowPlan planRows(const std::vector<std::unique_ptr<engine::SceneObject>>& children,
                 const RowMetrics& metrics);

}  // namespace desktop
