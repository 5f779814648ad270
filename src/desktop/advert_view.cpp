/*
 * Draws the banner strip and the full-screen advert with Dear ImGui from what the adverts SDK
 * reports as visible. Each draw first clears the rectangle it recorded last time and records a new
 * one only if there is something to show. Closing the advert is queued as an action and not
 * carried out during drawing.
 */
#include "desktop/advert_view.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

namespace desktop {
namespace {

constexpr ImGuiWindowFlags kFixedWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                          ImGuiWindowFlags_NoSavedSettings |
                                          ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav;
constexpr float kStripMargin = 6.0f;
// The SDK's standard banner, 320 by 50 of its units, drawn one point per unit.
constexpr float kBannerHeight = 50.0f;

// Text narrower than the width is shifted by half the spare room: 300 in a width of 400 moves by
// 50. Longer text gets the full width and wraps. The measurement uses the current font scale, so
// set the scale before calling.
void centredWrappedText(const char* text, float width) {
  const float textWidth = std::min(ImGui::CalcTextSize(text).x, width);
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (width - textWidth) * 0.5f);
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + textWidth);
  ImGui::TextUnformatted(text);
  ImGui::PopTextWrapPos();
}

}  // namespace

// The banner's height plus a margin above and below: 50 + 2 * 6 = 62.
float AdvertView::bannerStripHeight() { return kBannerHeight + 2.0f * kStripMargin; }

void AdvertView::drawBanner(const adsdk::LocalAdsSdk& ads, const ScreenRect& strip) {
  // Without a visible banner the rectangle stays unset, so the previous frame's position does not
  // linger.
  bannerRect_.reset();
  ImGui::SetNextWindowPos({strip.x, strip.y});
  ImGui::SetNextWindowSize({strip.width, strip.height});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4{0.06f, 0.07f, 0.09f, 1.0f});
  ImGui::Begin("##bannerStrip", nullptr, kFixedWindow);
  stripWindow_ = ImGui::GetCurrentWindow();
  if (const auto banner = ads.visibleBanner()) {
    // The banner shrinks to fit inside the margins: a strip 300 wide leaves 288 for a banner of
    // 320. In a strip 800 wide it keeps 320 and starts 240 from the left edge.
    const float width = std::min(static_cast<float>(banner->size.width), strip.width - 2.0f * kStripMargin);
    const float height =
        std::min(static_cast<float>(banner->size.height), strip.height - 2.0f * kStripMargin);
    const ScreenRect box{strip.x + (strip.width - width) * 0.5f, strip.y + (strip.height - height) * 0.5f,
                         width, height};
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled({box.x, box.y}, {box.x + box.width, box.y + box.height}, IM_COL32(236, 196, 84, 255),
                        4.0f);
    draw->AddText({box.x + 4.0f, box.y + 2.0f}, IM_COL32(60, 44, 8, 255), "Ad");
    // Smaller text, kept inside the banner's box whatever its length.
    ImGui::PushClipRect({box.x, box.y}, {box.x + box.width, box.y + box.height}, true);
    ImGui::SetWindowFontScale(0.85f);
    ImGui::SetCursorScreenPos({box.x + 26.0f, box.y + 4.0f});
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4{0.12f, 0.09f, 0.02f, 1.0f});
    // The wrap position counts from the window's left edge while box.x is a screen position, hence
    // the subtraction of strip.x.
    ImGui::PushTextWrapPos(box.x - strip.x + box.width - 4.0f);
    ImGui::TextUnformatted(banner->text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ImGui::SetWindowFontScale(1.0f);
    ImGui::PopClipRect();
    bannerRect_ = box;
  }
  // Dear ImGui needs End after each Begin, and the pushed colour and style popped, with or without
  // a banner.
  ImGui::End();
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
}

void AdvertView::drawFullScreenAdvert(adsdk::LocalAdsSdk& ads, const ScreenRect& window, Actions& pressed) {
  // Cleared before the early return, so neither the button's rectangle nor the window outlasts the
  // advert.
  closeRect_.reset();
  fullScreenWindow_ = nullptr;
  const auto advert = ads.visibleFullScreenAdvert();
  if (!advert) return;

  ImGui::SetNextWindowPos({window.x, window.y});
  ImGui::SetNextWindowSize({window.width, window.height});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4{0.13f, 0.20f, 0.33f, 1.0f});
  ImGui::Begin("##fullScreenAdvert", nullptr, kFixedWindow);
  fullScreenWindow_ = ImGui::GetCurrentWindow();
  // Whatever had the keyboard under the advert loses it.
  if (ImGui::IsWindowAppearing()) ImGui::SetWindowFocus();

  const float closeWidth = 96.0f;
  ImGui::SetCursorPosX(ImGui::GetWindowContentRegionMax().x - closeWidth);
  // The advert stays visible until the queued action runs, and the SDK object, captured by
  // reference, must still exist then.
  if (ImGui::Button("Close", {closeWidth, 0.0f})) pressed.push_back([&ads] { ads.closeFullScreenAdvert(); });
  // These calls describe the last item drawn, so they must directly follow the Close button.
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  closeRect_ = ScreenRect{min.x, min.y, max.x - min.x, max.y - min.y};

  const float contentWidth = ImGui::GetContentRegionAvail().x;
  ImGui::SetCursorPosY(window.height * 0.38f);
  centredWrappedText("Advertisement", contentWidth);
  ImGui::Spacing();
  ImGui::SetWindowFontScale(1.3f);
  centredWrappedText(advert->c_str(), contentWidth);
  ImGui::SetWindowFontScale(1.0f);
  ImGui::End();
  ImGui::PopStyleColor();
}

}  // namespace desktop
