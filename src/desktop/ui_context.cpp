#include "desktop/ui_context.h"

#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace desktop {
namespace {

// Latin letters and general punctuation: the catalogue's texts use the en dash.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2000, 0x206F, 0};

void applyStyle() {
  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  // Controls sized for a finger as much as for a mouse.
  style.WindowPadding = {16.0f, 14.0f};
  style.FramePadding = {10.0f, 7.0f};
  style.ItemSpacing = {8.0f, 8.0f};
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
  applyStyle();

  const float scale = std::max(1.0f, options.pixelScale);
  std::error_code error;
  // Debian's ImGui asserts on a missing font file, so look before loading.
  if (options.fontPath != nullptr && std::filesystem::is_regular_file(options.fontPath, error)) {
    loadedFontFile_ = io.Fonts->AddFontFromFileTTF(options.fontPath, options.fontSize * scale, nullptr,
                                                   kGlyphRanges) != nullptr;
  }
  if (!loadedFontFile_) {
    ImFontConfig config;
    config.SizePixels = 13.0f * scale;
    io.Fonts->AddFontDefault(&config);
  }
  io.FontGlobalScale = 1.0f / scale;
}

UiContext::~UiContext() { ImGui::DestroyContext(); }

}  // namespace desktop
