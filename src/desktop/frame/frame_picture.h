// What a frame puts on screen, as a fingerprint of what ImGui hands the renderer: the display's
// size and scale, the colour the frame is cleared with, and every draw list's commands, vertices
// and indices. Two frames with the same fingerprint draw the same pixels, so the second need not
// be rasterised or presented.
#pragma once
#include <cstdint>

struct ImDrawData;

namespace desktop {

// Call after ImGui::Render, with its draw data.
std::uint64_t pictureOf(const ImDrawData& drawData);

}  // namespace desktop
