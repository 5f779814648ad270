// The sizes of text the view sets: body text, a panel's title and the small print of the
// banner. Each is an ImGui font of its own, rasterised at its own size (UiContext loads them in
// this order): text scaled from another size lands between pixels, and its letters come out
// unevenly spaced.
#pragma once

struct ImFont;

namespace desktop {

enum class TextSize { body, title, small };
inline constexpr int kTextSizeCount = 3;

// The points of `size` for body text of `bodyPoints`, whole numbers so that every size keeps to
// the pixel grid.
float textPoints(TextSize size, float bodyPoints);

// The font of `size`; call with an ImGui context whose fonts UiContext loaded.
ImFont* fontOf(TextSize size);

}  // namespace desktop
