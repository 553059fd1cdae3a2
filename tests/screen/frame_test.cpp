/*
 * Tests the built-in 8×16 font table and render_frame, which paints a page of character cells into
 * a pixel frame. Each cell covers one glyph-sized block. A set glyph bit takes the cell's
 * foreground palette colour and a clear bit takes its background, written as pixels with 0xFF in
 * the top byte. The helpers build pages cell by cell through pack_cell and cell_index. The last
 * test recomputes every pixel from its coordinates alone and compares.
 */
#include "screen/frame.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "screen/font_8x16.h"
#include "screen/page_image.h"
#include "screen/palette.h"

namespace screen {
namespace {

using GlyphRows = std::array<std::uint8_t, glyph_height>;

bool glyph_bit(std::uint8_t character, int x, int y) {
  // A glyph row is one byte with its leftmost pixel in the most significant bit, so x 0 tests 0x80
  // and x 7 tests 0x01.
  return (font_8x16[character][static_cast<std::size_t>(y)] & (0x80u >> x)) != 0;
}

PageImage page_filled_with(Cell cell) {
  PageImage image;
  image.cells.fill(pack_cell(cell));
  return image;
}

void set_cell(PageImage& image, int row, int column, Cell cell) {
  image.cells[static_cast<std::size_t>(cell_index(row, column))] = pack_cell(cell);
}

Frame rendered(const PageImage& image) {
  Frame frame;
  render_frame(image, frame);
  return frame;
}

TEST(BuiltinFont, LeavesOnlyTheNulAndTheTwoSpacesBlank) {
  for (int byte = 0; byte < 256; ++byte) {
    const bool blank = font_8x16[static_cast<std::size_t>(byte)] == GlyphRows{};
    // Only bytes 0x00, 0x20 and 0xFF may have all-zero rows. Any other blank glyph, or one of
    // these drawn, fails the test.
    const bool may_be_blank = byte == 0x00 || byte == 0x20 || byte == 0xFF;
    EXPECT_EQ(blank, may_be_blank) << "byte 0x" << std::hex << byte;
  }
}

// A wrong code-page mapping tends to show one glyph for two bytes.
TEST(BuiltinFont, GivesEveryNonBlankByteAGlyphOfItsOwn) {
  std::map<GlyphRows, int> first_byte_of;
  for (int byte = 0; byte < 256; ++byte) {
    const GlyphRows& glyph = font_8x16[static_cast<std::size_t>(byte)];
    if (glyph == GlyphRows{}) continue;
    // emplace keeps the first byte seen for each glyph. A failed insert names both bytes that
    // share the glyph.
    const auto [first, inserted] = first_byte_of.emplace(glyph, byte);
    EXPECT_TRUE(inserted) << std::hex << "bytes 0x" << first->second << " and 0x" << byte;
  }
}

// Rows of the PC VGA glyphs: a wrong row offset, bit order or code-page
// mapping changes at least one of them.
TEST(BuiltinFont, DrawsKnownGlyphsRowForRow) {
  struct Known {
    std::uint8_t character;
    GlyphRows rows;
  };
  const Known known[] = {
      {'A', {0, 0, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0xC6, 0, 0, 0, 0}},
      {'_', {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0}},
      {0x01, {0, 0, 0x7E, 0x81, 0xA5, 0x81, 0x81, 0xBD, 0x99, 0x81, 0x81, 0x7E, 0, 0, 0, 0}},
      {0x7F, {0, 0, 0, 0, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xC6, 0xFE, 0, 0, 0, 0, 0}},
      {0xB3,
       {0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18,
        0x18}},
      {0xC4, {0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0xDB,
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF}},
      {0xDD,
       {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0,
        0xF0}},
  };
  for (const Known& glyph : known) {
    // The unary plus prints the byte as a number, not as a character.
    EXPECT_EQ(font_8x16[glyph.character], glyph.rows) << "byte 0x" << std::hex << +glyph.character;
  }
}

TEST(RenderFrame, DrawsAGreenXOnBlackInTheTopLeftCellOnly) {
  // The whole page is a space on background 1, which gives blue pixels. Only the top-left cell
  // holds a green X on black.
  PageImage image = page_filled_with({' ', 7, 1});
  set_cell(image, 1, 1, {'X', 2, 0});
  const Frame frame = rendered(image);
  for (int y = 0; y < glyph_height; ++y) {
    for (int x = 0; x < glyph_width; ++x) {
      EXPECT_EQ(frame.pixel(x, y), glyph_bit('X', x, y) ? 0xFF00AA00u : 0xFF000000u)
          << "x " << x << ", y " << y;
    }
  }
  // Pixel x 8 is the first pixel of the second column's cell, and pixel y 16 is the first row of
  // the second row's cell. Both must take the page's blue.
  EXPECT_EQ(frame.pixel(0, 2), 0xFF00AA00u);  // the X's top-left stroke
  EXPECT_EQ(frame.pixel(3, 2), 0xFF000000u);
  EXPECT_EQ(frame.pixel(8, 2), 0xFF0000AAu);   // the blue cell to its right
  EXPECT_EQ(frame.pixel(0, 16), 0xFF0000AAu);  // the blue cell below
}

TEST(RenderFrame, FillsTheBottomRightCellWithTheBackgroundOfASpace) {
  PageImage image = page_filled_with({0xDB, 15, 0});
  // Only the bottom-right cell is a space on blue. Every other cell is glyph 0xDB in colour 15,
  // whose neighbouring pixels to the left and above must stay white.
  set_cell(image, page_rows, page_columns, {' ', 15, 1});
  const Frame frame = rendered(image);
  for (int y = Frame::height - glyph_height; y < Frame::height; ++y) {
    for (int x = Frame::width - glyph_width; x < Frame::width; ++x) {
      EXPECT_EQ(frame.pixel(x, y), 0xFF0000AAu) << "x " << x << ", y " << y;
    }
  }
  EXPECT_EQ(frame.pixel(Frame::width - glyph_width - 1, Frame::height - 1), 0xFFFFFFFFu);
  EXPECT_EQ(frame.pixel(Frame::width - 1, Frame::height - glyph_height - 1), 0xFFFFFFFFu);
}

// Each cell is a left half block: the left half shows its foreground colour,
// the right half its background colour, which is the next case's colour.
TEST(RenderFrame, PaintsPaletteColoursAsOpaqueRgb) {
  struct Colour {
    std::uint8_t index;
    std::uint32_t pixel;
  };
  const std::array<Colour, 6> colours = {{
      {1, 0xFF0000AA},
      {4, 0xFFAA0000},
      {6, 0xFFAA5500},
      {9, 0xFF5555FF},
      {14, 0xFFFFFF55},
      {15, 0xFFFFFFFF},
  }};
  PageImage image;
  for (std::size_t at = 0; at < colours.size(); ++at) {
    // The modulo wraps the last cell's background round to the first colour, so each colour is
    // checked once as a foreground and once as a background.
    const std::uint8_t next = colours[(at + 1) % colours.size()].index;
    set_cell(image, 1, static_cast<int>(at) + 1, {0xDD, colours[at].index, next});
  }
  const Frame frame = rendered(image);
  for (std::size_t at = 0; at < colours.size(); ++at) {
    // Each cell starts at x = at * 8. Pixel x left on row 5 takes the left half's foreground, and
    // pixel x left + 7 takes the right half's background.
    const int left = static_cast<int>(at) * glyph_width;
    EXPECT_EQ(frame.pixel(left, 5), colours[at].pixel) << "colour " << +colours[at].index;
    EXPECT_EQ(frame.pixel(left + 7, 5), colours[(at + 1) % colours.size()].pixel)
        << "background after colour " << +colours[at].index;
  }
}

// A reference drawn pixel by pixel from coordinates alone, over a page whose
// every cell differs from its neighbours in character and colours, and whose
// foreground and background never match.
TEST(RenderFrame, DrawsEveryPixelOfAVariedPageFromItsCell) {
  PageImage image;
  for (int row = 1; row <= page_rows; ++row) {
    for (int column = 1; column <= page_columns; ++column) {
      // The foreground (row + column) and the background (3 row + 5 column + 1) differ by 2 row +
      // 4 column + 1, which is odd, so the two are never equal modulo 16. Moving one column
      // changes the character by 11 and the foreground by 1.
      set_cell(image, row, column,
               {static_cast<std::uint8_t>(row * 37 + column * 11),
                static_cast<std::uint8_t>((row + column) % 16),
                static_cast<std::uint8_t>((row * 3 + column * 5 + 1) % 16)});
    }
  }
  const Frame frame = rendered(image);
  int wrong_pixels = 0;
  std::string first_wrong;
  for (int y = 0; y < Frame::height; ++y) {
    for (int x = 0; x < Frame::width; ++x) {
      // Pixels map to 1-based cells: y / 16 + 1 gives the row and x / 8 + 1 gives the column.
      const Cell cell = image.cell(y / glyph_height + 1, x / glyph_width + 1);
      const std::uint8_t colour = glyph_bit(cell.character, x % glyph_width, y % glyph_height)
                                      ? cell.foreground
                                      : cell.background;
      // Every wrong pixel is counted, but only the first one's coordinates are kept. The
      // post-increment compares the count from before this pixel.
      if (frame.pixel(x, y) != (0xFF000000u | palette_rgb[colour]) && wrong_pixels++ == 0) {
        first_wrong = "x " + std::to_string(x) + ", y " + std::to_string(y);
      }
    }
  }
  EXPECT_EQ(wrong_pixels, 0) << "first at " << first_wrong;
}

}  // namespace
}  // namespace screen
