#include "screen/frame.h"

#include <array>
#include <cstddef>

#include "screen/palette.h"

namespace screen {
namespace {

// For each glyph row byte, its 8 pixels as all-ones or all-zero words, so
// that a row is drawn with branch-free selects the compiler can vectorise.
using RowPixels = std::array<std::uint32_t, glyph_width>;
constexpr std::array<RowPixels, 256> row_masks = [] {
  std::array<RowPixels, 256> masks{};
  for (std::size_t bits = 0; bits < masks.size(); ++bits) {
    for (std::size_t x = 0; x < glyph_width; ++x) {
      masks[bits][x] = (bits & (0x80u >> x)) != 0 ? 0xFFFFFFFFu : 0u;
    }
  }
  return masks;
}();

constexpr std::uint32_t opaque_pixel(std::uint8_t colour_index) {
  return 0xFF000000u | palette_rgb[colour_index & 0x0Fu];
}

// Draws one cell whose top-left pixel is at out. Cell by cell, the colours
// are set up once for all 16 rows.
void draw_cell(Cell cell, std::uint32_t* out) {
  const std::array<std::uint8_t, glyph_height>& glyph = font_8x16[cell.character];
  const std::uint32_t background = opaque_pixel(cell.background);
  const std::uint32_t difference = opaque_pixel(cell.foreground) ^ background;
  for (std::size_t y = 0; y < glyph_height; ++y) {
    // A copy of the mask cannot alias the frame, so the compiler vectorises
    // the selects without a run-time overlap check.
    const RowPixels mask = row_masks[glyph[y]];
    std::uint32_t* row_out = out + y * Frame::width;
    for (std::size_t x = 0; x < glyph_width; ++x) {
      row_out[x] = background ^ (difference & mask[x]);
    }
  }
}

}  // namespace

void render_frame(const PageImage& image, Frame& frame) {
  for (int row = 1; row <= page_rows; ++row) {
    for (int column = 1; column <= page_columns; ++column) {
      const auto top = static_cast<std::size_t>((row - 1) * glyph_height);
      const auto left = static_cast<std::size_t>((column - 1) * glyph_width);
      draw_cell(image.cell(row, column), frame.pixels.data() + top * Frame::width + left);
    }
  }
}

}  // namespace screen
