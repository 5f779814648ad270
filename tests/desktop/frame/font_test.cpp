// The front end's font: DejaVu Sans when it is installed, ImGui's built-in font otherwise. Debian's
// ImGui aborts the process on a font file it cannot load, so a missing one must never reach it.
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>

#include "desktop/frame/ui_context.h"
#include "desktop/testing/headless_front_end.h"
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
