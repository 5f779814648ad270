// The picture on screen, kept as the draw lists of the frame that drew it, to tell what a new
// frame changes: nothing (it need not be rasterised or presented), the pixels inside one
// rectangle, or all of them.
#pragma once
#include <imgui.h>

#include <optional>
#include <vector>

namespace desktop {

// Framebuffer pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct Damage {
  // Every pixel may differ: nothing is shown yet, the display changed, or the lists changed shape.
  bool everywhere = false;
  // Otherwise the pixels that may differ lie in here; none when it is empty.
  PixelRect area;
  bool none() const { return !everywhere && area.empty(); }
  static Damage whole() { return {true, {}}; }
};

class ShownPicture {
 public:
  // Where `drawData` (after ImGui::Render) draws other pixels than the picture kept.
  Damage damageBy(const ImDrawData& drawData) const;
  // `drawData` is on screen now.
  void keep(const ImDrawData& drawData);
  // What is on screen is lost (the window was uncovered or resized).
  void forget() { shown_.reset(); }

 private:
  struct Command {
    float clipRect[4] = {};
    ImTextureID texture = nullptr;
    unsigned vertexOffset = 0;
    unsigned indexOffset = 0;
    unsigned elements = 0;
    friend bool operator==(const Command&, const Command&) = default;
  };
  struct List {
    std::vector<Command> commands;
    std::vector<ImDrawVert> vertices;
    std::vector<ImDrawIdx> indices;
  };
  struct Picture {
    // The display's position, size and framebuffer scale, and the colour frames are cleared in.
    float display[6] = {};
    float clearColour[4] = {};
    std::vector<List> lists;
  };

  std::optional<Picture> shown_;
};

}  // namespace desktop
