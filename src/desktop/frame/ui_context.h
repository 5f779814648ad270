// The Dear ImGui context the front end draws with: its style, its font, and no files. ImGui's
// context is process-wide, so one UiContext exists at a time.
#pragma once

namespace desktop {

// Where Debian puts DejaVu Sans (fonts-dejavu-core).
inline constexpr const char* kDejaVuSansPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class UiContext {
 public:
  struct Options {
    // Body text height in points.
    float fontSize = 16.0f;
    // Framebuffer pixels per point (above 1 on a high-DPI screen): the font is rasterised at
    // the pixel size and drawn at the point size, so text stays sharp.
    float pixelScale = 1.0f;
    // The font file to use when it exists; ImGui's built-in font otherwise.
    const char* fontPath = kDejaVuSansPath;
  };

  explicit UiContext(const Options& options);
  UiContext() : UiContext(Options{}) {}
  ~UiContext();
  UiContext(const UiContext&) = delete;
  UiContext& operator=(const UiContext&) = delete;

  // False when the font file was missing and the built-in font stands in.
  bool loadedFontFile() const { return loadedFontFile_; }

 private:
  bool loadedFontFile_ = false;
};

}  // namespace desktop
