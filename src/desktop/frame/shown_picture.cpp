/*
 * Copies the draw lists of one frame and compares the next frame's with them, reducing the
 * differences to one framebuffer rectangle. damageBy goes from coarse to fine: the display, clear
 * colour and list count first, then each list's commands and indices, then single triangles. Lists
 * are paired by position. Since damageBy reads what keep stored, it has to be asked about a frame
 * before keep takes that frame in; the other way round it would find no change.
 */
#include "desktop/frame/shown_picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace desktop {
namespace {

// A rectangle in ImGui's coordinates, grown to hold what is added to it.
struct Bounds {
  float minX = 0.0f;
  float minY = 0.0f;
  float maxX = 0.0f;
  float maxY = 0.0f;
  bool any = false;

  // A rectangle; one of no area reaches no pixel.
  void add(float x0, float y0, float x1, float y1) {
    // Inverted rectangles, which an empty intersection produces, are dropped here too: a triangle
    // spanning x 0 to 10, clipped to 20 to 40, arrives as x0 = 20 and x1 = 10.
    if (x1 <= x0 || y1 <= y0) return;
    include(x0, y0);
    include(x1, y1);
  }
  // The first point sets both corners, so the zero defaults never stretch the bounds to the
  // origin.
  void include(float x, float y) {
    if (!any) {
      *this = {x, y, x, y, true};
      return;
    }
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
};

// Both damageBy and keep fill their arrays here, so the values compare slot by slot.
void displayOf(const ImDrawData& drawData, float (&display)[6]) {
  const float values[6] = {drawData.DisplayPos.x,  drawData.DisplayPos.y,       drawData.DisplaySize.x,
                           drawData.DisplaySize.y, drawData.FramebufferScale.x, drawData.FramebufferScale.y};
  std::copy(std::begin(values), std::end(values), display);
}

void clearColourOf(float (&colour)[4]) {
  // The renderer clears each frame in the windows' colour.
  const ImVec4 c = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
  const float values[4] = {c.x, c.y, c.z, c.w};
  std::copy(std::begin(values), std::end(values), colour);
}

// Sizes are compared first, so memcmp stays inside both arrays; empty ones skip it, as their data
// pointers may be null.
template <class T>
bool sameBytes(const std::vector<T>& kept, const ImVector<T>& now) {
  return kept.size() == static_cast<std::size_t>(now.Size) &&
         (kept.empty() || std::memcmp(kept.data(), now.Data, kept.size() * sizeof(T)) == 0);
}

// Comparing bytes makes 0.0f and -0.0f differ, which costs at most a needless redraw.
bool sameVertex(const ImDrawVert& a, const ImDrawVert& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

Damage ShownPicture::damageBy(const ImDrawData& drawData) const {
  float display[6];
  float clearColour[4];
  displayOf(drawData, display);
  clearColourOf(clearColour);
  // The test of shown_ has to come first, since the others read through it. A new display maps the
  // same coordinates to other pixels, and a new clear colour shows wherever nothing is drawn.
  if (!shown_ || !std::equal(std::begin(display), std::end(display), shown_->display) ||
      !std::equal(std::begin(clearColour), std::end(clearColour), shown_->clearColour) ||
      shown_->lists.size() != static_cast<std::size_t>(drawData.CmdListsCount)) {
    return Damage::whole();
  }

  Bounds changed;
  for (int i = 0; i < drawData.CmdListsCount; ++i) {
    const List& kept = shown_->lists[static_cast<std::size_t>(i)];
    const ImDrawList& now = *drawData.CmdLists[i];
    // Equal counts also keep the lookups below in range: a command or vertex index valid in the
    // new list is valid in the kept one.
    bool sameShape = kept.commands.size() == static_cast<std::size_t>(now.CmdBuffer.Size) &&
                     kept.vertices.size() == static_cast<std::size_t>(now.VtxBuffer.Size) &&
                     sameBytes(kept.indices, now.IdxBuffer);
    for (int c = 0; sameShape && c < now.CmdBuffer.Size; ++c) {
      const ImDrawCmd& command = now.CmdBuffer[c];
      // A callback can draw anywhere, so no rectangle bounds its effect.
      if (command.UserCallback != nullptr) return Damage::whole();
      const Command& was = kept.commands[static_cast<std::size_t>(c)];
      sameShape =
          was == Command{{command.ClipRect.x, command.ClipRect.y, command.ClipRect.z, command.ClipRect.w},
                         command.TextureId,
                         command.VtxOffset,
                         command.IdxOffset,
                         command.ElemCount};
    }
    if (!sameShape) {
      // Drawn differently throughout: whatever either draws in, inside its clip rectangles.
      for (const Command& command : kept.commands)
        changed.add(command.clipRect[0], command.clipRect[1], command.clipRect[2], command.clipRect[3]);
      // The kept rectangles cover what has to be erased, these what has to appear.
      for (const ImDrawCmd& command : now.CmdBuffer)
        changed.add(command.ClipRect.x, command.ClipRect.y, command.ClipRect.z, command.ClipRect.w);
      continue;
    }
    if (sameBytes(kept.vertices, now.VtxBuffer)) continue;
    // The same triangles, some of whose corners moved or changed colour: each such triangle, where
    // it was and where it is, inside its command's clip rectangle.
    for (const ImDrawCmd& command : now.CmdBuffer) {
      // IdxOffset counts indices, not bytes, from the start of the list's index buffer.
      const ImDrawIdx* indices = now.IdxBuffer.Data + command.IdxOffset;
      // Written as t + 2 because ElemCount - 2 would wrap round for a command of no elements. Six
      // elements give t = 0 and 3.
      for (unsigned t = 0; t + 2 < command.ElemCount; t += 3) {
        // Indices count from the command's VtxOffset: index 5 with an offset of 100 is vertex 105.
        const unsigned corners[3] = {command.VtxOffset + indices[t], command.VtxOffset + indices[t + 1],
                                     command.VtxOffset + indices[t + 2]};
        if (std::all_of(std::begin(corners), std::end(corners), [&](unsigned v) {
              return sameVertex(kept.vertices[v], now.VtxBuffer[static_cast<int>(v)]);
            }))
          continue;
        // Holds six points, three old and three new, so a triangle moved from x 10 to 20 over to x
        // 30 to 40 marks 10 to 40, the gap included.
        Bounds triangle;
        for (const unsigned v : corners) {
          for (const ImVec2 p : {kept.vertices[v].pos, now.VtxBuffer[static_cast<int>(v)].pos})
            triangle.include(p.x, p.y);
        }
        // The commands matched above, so this one clip rectangle holds for both the old and the
        // new position.
        changed.add(std::max(triangle.minX, command.ClipRect.x), std::max(triangle.minY, command.ClipRect.y),
                    std::min(triangle.maxX, command.ClipRect.z), std::min(triangle.maxY, command.ClipRect.w));
      }
    }
  }
  if (!changed.any) return {};

  // Out to whole pixels, and one more each way for what the rasteriser's rounding reaches.
  const float scaleX = drawData.FramebufferScale.x;
  const float scaleY = drawData.FramebufferScale.y;
  const int width = static_cast<int>(drawData.DisplaySize.x * scaleX);
  const int height = static_cast<int>(drawData.DisplaySize.y * scaleY);
  // Subtracting DisplayPos makes the coordinates relative to the framebuffer's corner. At scale 2
  // and position 0, a changed span of 10.4 to 20.3 becomes 20.8 to 40.6, rounds out to 20 to 41,
  // and ends as x0 = 19 and x1 = 42, 23 pixels wide.
  const int x0 =
      std::max(0, static_cast<int>(std::floor((changed.minX - drawData.DisplayPos.x) * scaleX)) - 1);
  const int y0 =
      std::max(0, static_cast<int>(std::floor((changed.minY - drawData.DisplayPos.y) * scaleY)) - 1);
  const int x1 =
      std::min(width, static_cast<int>(std::ceil((changed.maxX - drawData.DisplayPos.x) * scaleX)) + 1);
  const int y1 =
      std::min(height, static_cast<int>(std::ceil((changed.maxY - drawData.DisplayPos.y) * scaleY)) + 1);
  // A change wholly outside the framebuffer leaves x1 below x0: with a width of 800, a span of 900
  // to 950 gives 899 and 800. The zero width then makes the area empty.
  return {false, {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}};
}

// Copies the contents instead of keeping pointers, because ImGui reuses its draw lists' buffers
// for later frames.
void ShownPicture::keep(const ImDrawData& drawData) {
  // Kept in the last picture's storage: a frame's lists run to a few hundred kilobytes.
  if (!shown_) shown_.emplace();
  Picture& picture = *shown_;
  displayOf(drawData, picture.display);
  clearColourOf(picture.clearColour);
  picture.lists.resize(static_cast<std::size_t>(drawData.CmdListsCount));
  for (int i = 0; i < drawData.CmdListsCount; ++i) {
    const ImDrawList& list = *drawData.CmdLists[i];
    List& kept = picture.lists[static_cast<std::size_t>(i)];
    kept.commands.clear();
    for (const ImDrawCmd& command : list.CmdBuffer) {
      kept.commands.push_back(
          {{command.ClipRect.x, command.ClipRect.y, command.ClipRect.z, command.ClipRect.w},
           command.TextureId,
           command.VtxOffset,
           command.IdxOffset,
           command.ElemCount});
    }
    kept.vertices.assign(list.VtxBuffer.begin(), list.VtxBuffer.end());
    kept.indices.assign(list.IdxBuffer.begin(), list.IdxBuffer.end());
  }
}

}  // namespace desktop
