/*
 * Sizes follow from the body size, so 16-point body text gives a 22-point title and 13-point small
 * print; a font list too short for the enum's value falls back to ImGui's current font.
 */
#include "desktop/view/text_sizes.h"

#include <imgui.h>

#include <cmath>

namespace desktop {

float textPoints(TextSize size, float bodyPoints) {
  switch (size) {
    case TextSize::title:
      return std::round(bodyPoints * 1.375f);
    case TextSize::small:
      return std::round(bodyPoints * 0.8125f);
    case TextSize::body:
      break;
  }
  return std::round(bodyPoints);
}

ImFont* fontOf(TextSize size) {
  const ImVector<ImFont*>& fonts = ImGui::GetIO().Fonts->Fonts;
  const int index = static_cast<int>(size);
  return index < fonts.Size ? fonts[index] : ImGui::GetFont();
}

}  // namespace desktop
