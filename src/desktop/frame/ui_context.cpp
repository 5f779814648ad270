#include "desktop/frame/ui_context.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "desktop/input/key.h"
#include "desktop/view/text_sizes.h"

namespace desktop {
namespace {

// Latin with its extensions, Greek and Cyrillic, general punctuation (the catalogue's texts use
// the en dash) and currency signs: what a person may type or paste into a field shows as itself.
// The minus sign U+2212 is how some cultures (Swedish) write a negative CR.
constexpr ImWchar kGlyphRanges[] = {
    0x0020, 0x024F,  // Basic Latin, Latin-1, Latin Extended-A and -B
    0x0370, 0x03FF,  // Greek and Coptic
    0x0400, 0x052F,  // Cyrillic and its supplement
    0x2000, 0x206F,  // General Punctuation
    0x20A0, 0x20CF,  // Currency Symbols
    0x2212, 0x2212,  // Minus Sign
    0,
};

// ImGui edits text with these keys. Tab, Enter and Escape stay out of its reach: the form's
// keyboard handling walks, presses and closes with them (ImGui would move only between text
// fields on Tab and undo an edit on Escape).
void mapEditingKeys(ImGuiIO& io) {
  const struct {
    ImGuiKey imgui;
    Key key;
  } keys[] = {
      {ImGuiKey_LeftArrow, Key::left},
      {ImGuiKey_RightArrow, Key::right},
      {ImGuiKey_UpArrow, Key::up},
      {ImGuiKey_DownArrow, Key::down},
      {ImGuiKey_PageUp, Key::pageUp},
      {ImGuiKey_PageDown, Key::pageDown},
      {ImGuiKey_Home, Key::home},
      {ImGuiKey_End, Key::end},
      {ImGuiKey_Insert, Key::insert},
      {ImGuiKey_Delete, Key::del},
      {ImGuiKey_Backspace, Key::backspace},
      {ImGuiKey_A, Key::a},
      {ImGuiKey_C, Key::c},
      {ImGuiKey_V, Key::v},
      {ImGuiKey_X, Key::x},
      {ImGuiKey_Y, Key::y},
      {ImGuiKey_Z, Key::z},
  };
  for (const auto& k : keys) io.KeyMap[k.imgui] = keySlot(k.key);
}

void applyStyle() {
  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  // Controls as a desktop form has them: the text with room round it, rows close enough for the
  // whole form to fit a laptop's screen.
  style.WindowPadding = {16.0f, 12.0f};
  style.FramePadding = {10.0f, 5.0f};
  style.ItemSpacing = {8.0f, 6.0f};
  style.ItemInnerSpacing = {8.0f, 6.0f};
  style.ScrollbarSize = 14.0f;
  style.WindowRounding = 0.0f;
  style.ChildRounding = 8.0f;
  style.FrameRounding = 6.0f;
  style.PopupRounding = 6.0f;
  style.GrabRounding = 6.0f;
  style.WindowBorderSize = 0.0f;
  style.Colors[ImGuiCol_WindowBg] = {0.10f, 0.11f, 0.14f, 1.0f};
  style.Colors[ImGuiCol_ChildBg] = {0.16f, 0.18f, 0.23f, 1.0f};
  style.Colors[ImGuiCol_PopupBg] = {0.13f, 0.14f, 0.18f, 1.0f};
  style.Colors[ImGuiCol_Border] = {0.30f, 0.34f, 0.42f, 1.0f};
}

}  // namespace

UiContext::UiContext(const Options& options) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // The app keeps no files: no window positions, no log.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  mapEditingKeys(io);
  applyStyle();

  const float scale = std::max(1.0f, options.pixelScale);
  std::error_code error;
  // Debian's ImGui asserts on a missing font file, so look before loading.
  const bool fileThere =
      options.fontPath != nullptr && std::filesystem::is_regular_file(options.fontPath, error);
  for (int i = 0; i < kTextSizeCount; ++i) {
    const float pixels = textPoints(static_cast<TextSize>(i), options.fontSize) * scale;
    ImFontConfig config;
    // Each glyph once, at whole-pixel advances: drawn one texel to one pixel, as a software
    // renderer does, a glyph rasterised three times as wide lands squeezed and letters drift
    // apart or together.
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    config.SizePixels = pixels;
    // What a person types shows in body text; the titles and the adverts' texts are the app's own,
    // and need Latin-1 only, which keeps the atlas, and the start, small.
    const ImWchar* ranges = i == 0 ? kGlyphRanges : io.Fonts->GetGlyphRangesDefault();
    const ImFont* font =
        fileThere ? io.Fonts->AddFontFromFileTTF(options.fontPath, pixels, &config, ranges) : nullptr;
    if (i == 0) loadedFontFile_ = font != nullptr;
    if (!loadedFontFile_) {
      // ImGui's own font is drawn for 13 pixels.
      config.SizePixels = std::round(pixels * 13.0f / 16.0f);
      io.Fonts->AddFontDefault(&config);
    }
  }
  io.FontGlobalScale = 1.0f / scale;
}

UiContext::~UiContext() { ImGui::DestroyContext(); }

}  // namespace desktop
