// The front end's font: DejaVu Sans when it is installed, ImGui's built-in font otherwise. Debian's
// ImGui aborts the process on a font file it cannot load, so a missing one must never reach it.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <filesystem>

#include "desktop/frame/ui_context.h"
#include "desktop/testing/headless_front_end.h"
#include "desktop/view/text_sizes.h"
#include "testing/recording_application.h"
#include "testing/scripted_random.h"

namespace {

TEST(Font, NoFontFileLeavesTheBuiltInFont) {
  for (const char* path : {"/no/such/folder/DejaVuSans.ttf", "/", ""}) {
    desktop::UiContext::Options options;
    options.fontPath = path;
    const desktop::UiContext ui(options);
    EXPECT_FALSE(ui.loadedFontFile()) << "'" << path << "'";
    EXPECT_TRUE(ImGui::GetIO().Fonts->Build()) << "'" << path << "'";
  }
}

TEST(Font, TheAppDrawsItsStartScreenWithTheBuiltInFont) {
  fakes::RecordingApplication application;
  fakes::ScriptedRandom random;
  desktop::HeadlessFrontEnd::Options options;
  options.ui.fontPath = "/no/such/folder/DejaVuSans.ttf";
  desktop::HeadlessFrontEnd frontEnd(application, random, options);
  frontEnd.start();
  frontEnd.frame();

  const engine::SceneObject& title = *frontEnd.host().game().canvasInicio->children().at(0);
  ASSERT_NE(title.get<engine::TextLabel>(), nullptr);
  const desktop::DrawnItem* drawn = frontEnd.view().sceneView().find(title);
  ASSERT_NE(drawn, nullptr);
  EXPECT_GT(drawn->rect.height, 0.0f);
  EXPECT_GT(drawn->rect.width, 0.0f);
}

TEST(Font, DejaVuSansIsLoadedWhenInstalled) {
  if (!std::filesystem::is_regular_file(desktop::kDejaVuSansPath))
    GTEST_SKIP() << "fonts-dejavu-core is not installed";
  const desktop::UiContext ui;
  EXPECT_TRUE(ui.loadedFontFile());
}

// Text is drawn at the size its font was rasterised at, a texel to a pixel, every glyph on a whole
// pixel: drawn scaled, or from glyphs rasterised wider than they are drawn, small text spaces its
// letters unevenly.
TEST(Font, EachTextSizeIsAFontOfItsOwnWithGlyphsOnWholePixels) {
  for (const char* path : {desktop::kDejaVuSansPath, "/no/such/font.ttf"}) {
    desktop::UiContext::Options options;
    options.fontPath = path;
    const desktop::UiContext ui(options);
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ASSERT_TRUE(atlas.Build());
    ASSERT_EQ(atlas.Fonts.Size, desktop::kTextSizeCount) << path;
    EXPECT_EQ(ImGui::GetIO().FontGlobalScale, 1.0f);
    for (int i = 0; i < desktop::kTextSizeCount; ++i) {
      const auto size = static_cast<desktop::TextSize>(i);
      const ImFont& font = *atlas.Fonts[i];
      if (ui.loadedFontFile()) {
        EXPECT_EQ(font.FontSize, desktop::textPoints(size, options.fontSize)) << i;
      }
      for (const ImFontGlyph& glyph : font.Glyphs) {
        const float texels = (glyph.U1 - glyph.U0) * static_cast<float>(atlas.TexWidth);
        ASSERT_NEAR(texels, glyph.X1 - glyph.X0, 0.01f)
            << path << " size " << i << " glyph " << glyph.Codepoint;
        ASSERT_EQ(glyph.AdvanceX, std::round(glyph.AdvanceX))
            << path << " size " << i << " glyph " << glyph.Codepoint;
      }
    }
  }
}

// What a person may type or paste into a field shows as itself, not as ImGui's "?".
TEST(Font, LatinExtendedGreekAndCyrillicHaveTheirGlyphs) {
  ASSERT_TRUE(std::filesystem::is_regular_file(desktop::kDejaVuSansPath))
      << "./dev installs fonts-dejavu-core";
  const desktop::UiContext ui;
  ASSERT_TRUE(ImGui::GetIO().Fonts->Build());
  const ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
  const struct {
    ImWchar c;
    const char* what;
  } glyphs[] = {
      {0x00E9, "é, Latin-1"},
      {0x0161, "š, Latin Extended-A"},
      {0x01B5, "Ƶ, Latin Extended-B"},
      {0x03A9, "Ω, Greek"},
      {0x03C8, "ψ, Greek"},
      {0x0416, "Ж, Cyrillic"},
      {0x0451, "ё, Cyrillic"},
      {0x2013, "–, the catalogue's en dash"},
      {0x20AC, "€, currency"},
  };
  for (const auto& g : glyphs) EXPECT_NE(font->FindGlyphNoFallback(g.c), nullptr) << g.what;
}

}  // namespace
