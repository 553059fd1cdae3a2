#pragma once
// A rendered page: 640 x 480 pixels, 8 x 16 per cell, drawn with the built-in
// font and the 16-colour palette.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "screen/font_8x16.h"
#include "screen/page_image.h"

namespace screen {

struct Frame {
  static constexpr int width = page_columns * glyph_width;
  static constexpr int height = page_rows * glyph_height;

  // Row 0 at the top. Each pixel is 0xFFRRGGBB, which a little-endian OpenGL
  // uploads directly as GL_BGRA with GL_UNSIGNED_INT_8_8_8_8_REV.
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(width * height);

  std::uint32_t pixel(int x, int y) const {
    return pixels[static_cast<std::size_t>(y * width + x)];
  }
};

// Draws every cell's glyph in its foreground colour on its background colour.
void render_frame(const PageImage& image, Frame& frame);

}  // namespace screen
