// A frame buffer in memory with SDL's software renderer on it: frames drawn without a display,
// and saved as PNG files for a person to look at.
#pragma once
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Renderer;

namespace desktop {

class SoftwareCanvas {
 public:
  // Throws std::runtime_error when SDL cannot make the surface or its renderer.
  SoftwareCanvas(int width, int height);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  int width() const;
  int height() const;
  // The colour at a pixel, as 0xRRGGBBAA.
  unsigned pixel(int x, int y) const;
  // Paints one pixel (0xRRGGBBAA), as no frame would: a frame drawn over it since shows there.
  void mark(int x, int y, unsigned colour);
  // Every pixel, row by row.
  std::vector<unsigned> pixels() const;
  // Writes what was last drawn; false when the file cannot be written.
  bool savePng(const std::string& path) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace desktop
