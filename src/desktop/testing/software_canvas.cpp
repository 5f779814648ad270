/*
 * Owns a block of pixels in memory and an SDL software renderer that draws into it. Whatever the
 * renderer has drawn can then be read back, overwritten pixel by pixel or written out as a PNG,
 * all straight from the surface's bytes.
 */
#include "desktop/testing/software_canvas.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace desktop {

SoftwareCanvas::SoftwareCanvas(int width, int height) {
  // RGBA32 keeps the bytes in red, green, blue, alpha order, which is what a PNG row wants.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_ == nullptr) throw std::runtime_error(std::string("no surface for frames: ") + SDL_GetError());
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    // A constructor that throws gets no destructor call, so the surface has to be released here.
    SDL_FreeSurface(surface_);
    throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
  }
}

SoftwareCanvas::~SoftwareCanvas() {
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

int SoftwareCanvas::width() const { return surface_->w; }
int SoftwareCanvas::height() const { return surface_->h; }

unsigned SoftwareCanvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
    throw std::out_of_range("pixel outside the canvas");
  // Rows are stepped by the pitch, in bytes, since SDL may pad a row beyond width times 4.
  const auto* row =
      static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
  // Bytes 12, 34, 56, FF (hex) give 0x123456FF. Widening to unsigned first keeps a red of 0x80 or
  // more from shifting into an int's sign bit.
  return (unsigned{p[0]} << 24) | (unsigned{p[1]} << 16) | (unsigned{p[2]} << 8) | unsigned{p[3]};
}

void SoftwareCanvas::mark(int x, int y, unsigned colour) {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
    throw std::out_of_range("pixel outside the canvas");
  auto* p = static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch +
            static_cast<std::ptrdiff_t>(x) * 4;
  // The reverse of the packing in pixel(): the highest byte of the colour is stored first, as red.
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(colour >> 24),
                                 static_cast<std::uint8_t>(colour >> 16),
                                 static_cast<std::uint8_t>(colour >> 8), static_cast<std::uint8_t>(colour)};
  std::memcpy(p, bytes, sizeof bytes);
}

std::vector<unsigned> SoftwareCanvas::pixels() const {
  std::vector<unsigned> all;
  // Both sides are widened before multiplying, so the product is not computed in int.
  all.reserve(static_cast<std::size_t>(surface_->w) * static_cast<std::size_t>(surface_->h));
  for (int y = 0; y < surface_->h; ++y) {
    for (int x = 0; x < surface_->w; ++x) all.push_back(pixel(x, y));
  }
  return all;
}

bool SoftwareCanvas::savePng(const std::string& path) const {
  // The pitch is passed as the row stride, so padded rows are written correctly; stb returns 0 on
  // failure.
  return stbi_write_png(path.c_str(), surface_->w, surface_->h, 4, surface_->pixels, surface_->pitch) != 0;
}

}  // namespace desktop
