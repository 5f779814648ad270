/*
 * Draws the adverts that the local SDK reports as visible: a banner centred in a strip, and a
 * full-screen advert as an ImGui modal over the whole window. The SDK's state leads and the modal
 * follows it, being opened when an advert appears and closed when it is gone. Each draw also
 * records where the banner or the close control landed, and whether the full-screen advert has
 * just come or gone. Closing is queued as an action for the caller to run, not done during the
 * draw.
 */
#include "desktop/view/advert_view.h"

#include <imgui.h>

#include <algorithm>

#include "desktop/view/text_sizes.h"

namespace desktop {
namespace {

constexpr ImGuiWindowFlags kFixedWindow =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;
constexpr const char* kFullScreenId = "##fullScreenAdvert";
constexpr float kStripMargin = 6.0f;
// The SDK's standard banner, 320 by 50 of its units, drawn one point per unit.
constexpr float kBannerHeight = 50.0f;
constexpr float kCloseWidth = 96.0f;

// Centres text that fits and wraps text that does not. In a width of 400, a text 100 wide moves
// right by 150; one 600 wide is capped at 400, starts at the left edge and wraps there.
void centredWrappedText(const char* text, float width) {
  const float textWidth = std::min(ImGui::CalcTextSize(text).x, width);
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (width - textWidth) * 0.5f);
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + textWidth);
  ImGui::TextUnformatted(text);
  ImGui::PopTextWrapPos();
}

}  // namespace

// 50 for the banner plus a margin of 6 above and below: 62.
float AdvertView::bannerStripHeight() { return kBannerHeight + 2.0f * kStripMargin; }

void AdvertView::drawBanner(const adsdk::LocalAdsSdk& ads, const ScreenRect& strip) {
  // Stays empty when no banner is visible, although the strip's background is still drawn.
  bannerRect_.reset();
  ImGui::SetNextWindowPos({strip.x, strip.y});
  ImGui::SetNextWindowSize({strip.width, strip.height});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4{0.06f, 0.07f, 0.09f, 1.0f});
  ImGui::Begin("##bannerStrip", nullptr, kFixedWindow | ImGuiWindowFlags_NoBringToFrontOnFocus);
  if (const auto banner = ads.visibleBanner()) {
    // The banner shrinks to keep the margins. A 320 by 50 banner in a strip 480 by 62 keeps its
    // size and sits 80 from the left and 6 from the top; in a strip 300 wide it is cut to 288.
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
    ImGui::PushFont(fontOf(TextSize::small));
    ImGui::SetCursorScreenPos({box.x + 26.0f, box.y + 4.0f});
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4{0.12f, 0.09f, 0.02f, 1.0f});
    // ImGui takes the wrap position relative to the window, while the box is in screen
    // coordinates, so the strip's left edge is subtracted. The text wraps 4 points short of the
    // box's right edge.
    ImGui::PushTextWrapPos(box.x - strip.x + box.width - 4.0f);
    ImGui::TextUnformatted(banner->text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ImGui::PopFont();
    ImGui::PopClipRect();
    bannerRect_ = box;
  }
  ImGui::End();
  // Pops the colour and padding pushed before Begin; ImGui expects its style stacks balanced by
  // the end of the frame.
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
}

void AdvertView::drawFullScreenAdvert(adsdk::LocalAdsSdk& ads, const ScreenRect& window,
                                      const KeyPresses& keys, Actions& pressed) {
  closeRect_.reset();
  const auto advert = ads.visibleFullScreenAdvert();
  // True just for the draw in which an advert appears or disappears, so it must be worked out
  // before the remembered state is overwritten.
  fullScreenChanged_ = advert.has_value() != fullScreenShown_;
  fullScreenShown_ = advert.has_value();
  if (!advert) {
    // Closed since the last frame: ImGui's modal goes too, begun once more unseen to close it.
    ringShown_ = false;
    if (ImGui::IsPopupOpen(kFullScreenId)) {
      ImGui::SetNextWindowSize({1.0f, 1.0f});
      if (ImGui::BeginPopupModal(kFullScreenId, nullptr,
                                 kFixedWindow | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoInputs)) {
        // ImGui closes a popup this way only from between its Begin and End, which is why the
        // modal has to be begun at all.
        ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
      }
    }
    return;
  }

  ImGui::SetNextWindowPos({window.x, window.y});
  ImGui::SetNextWindowSize({window.width, window.height});
  ImGui::PushStyleVar(ImGuiStyleVar_PopupRounding, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_PopupBorderSize, 0.0f);
  ImGui::PushStyleColor(ImGuiCol_PopupBg, ImVec4{0.13f, 0.20f, 0.33f, 1.0f});
  // Opened once, not every frame, and opened again if ImGui has closed it while the SDK still
  // shows the advert.
  if (!ImGui::IsPopupOpen(kFullScreenId)) ImGui::OpenPopup(kFullScreenId);
  const bool open = ImGui::BeginPopupModal(kFullScreenId, nullptr, kFixedWindow);
  // The colours and sizes are read when the window begins. Popping them here, before the early
  // return, keeps the stacks balanced on both paths and leaves the content with the usual style.
  ImGui::PopStyleColor();
  ImGui::PopStyleVar(2);
  // EndPopup may be called only when the modal's Begin returned true.
  if (!open) return;

  // The close control is its only control: Tab shows it focused, the keys that press or close
  // anything close the advert.
  if (keys.next || keys.previous) ringShown_ = true;
  // Puts the button's right edge at the right edge of the content area.
  ImGui::SetCursorPosX(ImGui::GetWindowContentRegionMax().x - kCloseWidth);
  const bool clicked = ImGui::Button("Close", {kCloseWidth, 0.0f});
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  // Screen coordinates, taken straight after the button because they describe the last item
  // submitted.
  closeRect_ = ScreenRect{min.x, min.y, max.x - min.x, max.y - min.y};
  if (ringShown_) {
    ImGui::GetWindowDrawList()->AddRect({min.x - 3.0f, min.y - 3.0f}, {max.x + 3.0f, max.y + 3.0f},
                                        ImGui::GetColorU32(ImGuiCol_NavHighlight),
                                        ImGui::GetStyle().FrameRounding, 0, 2.0f);
  }

  // The advert's text scrolls under the close control when the window is too short for it.
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4{0.0f, 0.0f, 0.0f, 0.0f});
  ImGui::BeginChild("##body");
  ImGui::PopStyleColor();
  const float contentWidth = ImGui::GetContentRegionAvail().x;
  // Starts the text 36 per cent down the free height: with 500 points free, at 180. The larger
  // value wins, so the text cannot start above the normal cursor position.
  ImGui::SetCursorPosY(std::max(ImGui::GetCursorPosY(), ImGui::GetContentRegionAvail().y * 0.36f));
  centredWrappedText("Advertisement", contentWidth);
  ImGui::Spacing();
  ImGui::PushFont(fontOf(TextSize::title));
  centredWrappedText(advert->c_str(), contentWidth);
  ImGui::PopFont();
  ImGui::EndChild();

  if (clicked || keys.enter || keys.space || keys.escape) {
    // The action holds a reference to the SDK object, which must still exist when the caller runs
    // it. Until then the SDK goes on reporting the advert; the next draw after it sees none and
    // takes the closing branch above.
    pressed.push_back([&ads] { ads.closeFullScreenAdvert(); });
    ImGui::CloseCurrentPopup();
  }
  ImGui::EndPopup();
}

}  // namespace desktop
