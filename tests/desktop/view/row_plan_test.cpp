#include "desktop/view/row_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using desktop::Row;
using desktop::RowMetrics;
using desktop::RowPlan;

// Text ten points a character, a gap of ten between items and buttons padded by ten each side.
RowMetrics metrics(float width) {
  return {width, 10.0f, 10.0f, 100.0f,
          [](std::string_view text) { return 10.0f * static_cast<float>(text.size()); }};
}

// A parent whose children are described one a character: c caption ("Caption", 7 long), f field,
// d drop-down, l short label ("Line", 4), t title, w two-line label, b button ("Button", 6),
// g a group with children, h a hidden label.
struct Panel {
  engine::Scene scene;
  engine::SceneObject* parent = &scene.create("panel");

  explicit Panel(const std::string& kinds) {
    for (const char kind : kinds) {
      engine::SceneObject& child = parent->createChild(std::string(1, kind));
      switch (kind) {
        case 'c':
          child.add<engine::TextLabel>({"Caption"});
          break;
        case 'f':
          child.add<engine::TextInput>();
          break;
        case 'd':
          child.add<engine::Dropdown>();
          break;
        case 'l':
          child.add<engine::TextLabel>({"Line"});
          break;
        case 't':
          child.add<engine::TextLabel>({"Title", true});
          break;
        case 'w':
          child.add<engine::TextLabel>({"Two\nlines"});
          break;
        case 'b':
          child.add<engine::Button>({"Button", {}});
          break;
        case 'g':
          child.createChild("inner").add<engine::Toggle>();
          break;
        case 'h':
          child.add<engine::TextLabel>({"Line"});
          child.setActive(false);
          break;
      }
    }
  }
};

// The plan as text: one word a row, "a" alone, "c" captioned, "s" side by side, with the
// children's indices; then the caption column and the buttons' width where there is one.
std::string describe(const RowPlan& plan) {
  std::string text = "column " + std::to_string(static_cast<int>(plan.captionColumn)) + ":";
  for (const Row& row : plan.rows) {
    text += row.kind == Row::Kind::alone ? " a" : row.kind == Row::Kind::captioned ? " c" : " s";
    for (const std::size_t at : row.children) text += std::to_string(at);
    if (row.itemWidth > 0.0f) text += "/" + std::to_string(static_cast<int>(row.itemWidth));
  }
  return text;
}

TEST(RowPlan, CaptionsShortLinesAndButtonsShareRowsWhereTheyFit) {
  const struct {
    const char* kinds;
    float width;
    const char* plan;
  } cases[] = {
      // A caption beside its field or list, in a column as wide as the widest caption and a gap...
      {"cfcd", 300.0f, "column 80: c01 c23"},
      // ...where the control keeps 100 beside it; else above it.
      {"cfcd", 179.0f, "column 0: c01 c23"},
      // A caption names only the field or list right after it.
      {"cb", 300.0f, "column 0: a0 a1"},
      // Short lines side by side while they fit (4 x 40 and 3 gaps of 10).
      {"llll", 190.0f, "column 0: s0123"},
      // When they do not, the first stands alone and the rest try again.
      {"llll", 180.0f, "column 0: a0 s123"},
      // A title, a line of two, or a caption shares no row.
      {"tlwlcf", 300.0f, "column 80: a0 a1 a2 a3 c45"},
      // Buttons side by side at equal widths while every caption fits its share with its padding.
      {"bb", 170.0f, "column 0: s01/80"},
      {"bbb", 260.0f, "column 0: s012/80"},
      {"bbb", 259.0f, "column 0: a0 s12/124"},
      // A group and hidden children take no part in a row; indices stay the parent's.
      {"lhlg", 300.0f, "column 0: s02 a3"},
  };
  for (const auto& c : cases) {
    const Panel panel(c.kinds);
    EXPECT_EQ(describe(desktop::planRows(panel.parent->children(), metrics(c.width))), c.plan)
        << c.kinds << " in " << c.width;
  }
}

}  // namespace
