/*
 * Reads the countdown's time off a captured window image by matching each of the 11 countdown
 * cells, pixel for pixel, against the glyphs it may show. It then confirms the whole page by
 * rendering the turn page with those characters put in and comparing every row. A mismatch, or an
 * image too small for the frame, gives no value.
 */
#include "tests/window/countdown_reading.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "screen/frame.h"
#include "screen/palette.h"

namespace window_test {
namespace {

// Where the editor prints the time left: row 2, the 11 cells from column 32.
constexpr int countdown_row = 2;
constexpr int countdown_column = 32;
constexpr int countdown_cells = 11;
// The only characters a countdown cell may hold; each cell tries them in this order, and the first
// exact match wins.
constexpr std::string_view countdown_characters = " 0123456789:.";

// True when the window shows the cell's glyph in its colours, pixel for pixel.
bool shows_cell(const WindowImage& image, int row, int column, screen::Cell cell, int left, int top,
                int scale) {
  const auto& glyph = screen::font_8x16[cell.character];
  const int cell_left = left + (column - 1) * screen::glyph_width * scale;
  const int cell_top = top + (row - 1) * screen::glyph_height * scale;
  for (int y = 0; y < screen::glyph_height * scale; ++y) {
    for (int x = 0; x < screen::glyph_width * scale; ++x) {
      // Each glyph row is one byte with the leftmost pixel in the high bit. Dividing by scale
      // repeats every font pixel scale times in each direction: at scale 2, window x 5 reads the
      // third bit from the left.
      const bool lit = (glyph[static_cast<std::size_t>(y / scale)] & (0x80u >> (x / scale))) != 0;
      const std::uint32_t expected = screen::palette_rgb[lit ? cell.foreground : cell.background];
      if (image.pixel(cell_left + x, cell_top + y) != expected) return false;
    }
  }
  return true;
}

// The countdown's text, each cell read as the one character it shows exactly.
std::optional<std::string> countdown_text(const WindowImage& image, const screen::PageImage& page,
                                          int left, int top, int scale) {
  std::string text;
  for (int column = countdown_column; column < countdown_column + countdown_cells; ++column) {
    screen::Cell cell = page.cell(countdown_row, column);
    const auto shown =
        std::find_if(countdown_characters.begin(), countdown_characters.end(), [&](char character) {
          // Only the character changes; the cell keeps the turn page's colours, so a glyph drawn
          // in other colours does not match.
          cell.character = static_cast<std::uint8_t>(character);
          return shows_cell(image, countdown_row, column, cell, left, top, scale);
        });
    if (shown == countdown_characters.end()) return std::nullopt;
    text += *shown;
  }
  return text;
}

std::optional<int> milliseconds_of(const std::string& text) {
  int minutes = 0, seconds = 0, milliseconds = 0, length = 0;
  // %n records how much text was parsed, so trailing text is rejected; %d skips the leading
  // blanks, so "  10:05.250" gives 605250.
  if (std::sscanf(text.c_str(), "%d:%2d.%3d%n", &minutes, &seconds, &milliseconds, &length) != 3 ||
      static_cast<std::size_t>(length) != text.size() || seconds > 59) {
    return std::nullopt;
  }
  return (minutes * 60 + seconds) * 1000 + milliseconds;
}

}  // namespace

std::optional<int> countdown_on_turn_page(const WindowImage& image,
                                          const screen::PageImage& turn_page, int left, int top,
                                          int scale) {
  // The image must hold the whole scaled frame before any pixel is read.
  if (image.width < left + screen::Frame::width * scale ||
      image.height < top + screen::Frame::height * scale) {
    return std::nullopt;
  }
  const std::optional<std::string> text = countdown_text(image, turn_page, left, top, scale);
  if (!text) return std::nullopt;
  screen::PageImage expected = turn_page;
  for (int at = 0; at < countdown_cells; ++at) {
    screen::Cell cell = expected.cell(countdown_row, countdown_column + at);
    cell.character = static_cast<std::uint8_t>((*text)[static_cast<std::size_t>(at)]);
    expected.cells[screen::cell_index(countdown_row, countdown_column + at)] =
        screen::pack_cell(cell);
  }
  screen::Frame frame;
  screen::render_frame(expected, frame);
  // Comparing every row, not only row 2, also checks that the rest of the page is the turn page.
  if (!shows_rows(image, frame, 1, screen::page_rows, left, top, scale)) return std::nullopt;
  return milliseconds_of(*text);
}

}  // namespace window_test
