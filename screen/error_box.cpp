// The error box's cells. Supports: three lines, cut at 76 characters.
// Does not support: wrapping.
#include "screen/error_box.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace screen {
namespace {
// Code-page-437 double-line frame pieces.
constexpr std::uint8_t top_left = 0xC9, top_right = 0xBB, bottom_left = 0xC8, bottom_right = 0xBC,
                       horizontal = 0xCD, vertical = 0xBA;
constexpr std::uint8_t white = 15, red = 4;
constexpr int frame_and_margin = 2;  // columns on each side: the frame and a space

// Writes one cell at a 1-based row and column into the box's own page image, always in the box's
// two colours.
void put(ErrorBox& box, int row, int column, std::uint8_t character) {
  box.cells.cells[static_cast<std::size_t>(cell_index(row, column))] =
      pack_cell({character, white, red});
}
}  // namespace

// Cuts the three lines, sizes the box to the longest plus frame and margin, centres it, fills its
// whole rectangle, then writes the text over the interior.
ErrorBox lay_out_error_box(const ErrorReport& report) {
  // On an 80-column page this leaves 76 characters per line.
  constexpr int widest_text = page_columns - 2 * frame_and_margin;
  std::array<std::string, 3> lines = {
      "error " + std::to_string(report.number) + ": " + report.message,
      "at step " + std::to_string(report.step),
      "C: continue  S: stop",
  };
  // Longer lines are cut and shorter ones kept; the longest sets the box's width.
  std::size_t longest = 0;
  for (auto& line : lines) {
    line.resize(std::min(line.size(), std::size_t{widest_text}));
    longest = std::max(longest, line.size());
  }

  ErrorBox box;
  // Example: a longest line of 20 gives 24 columns; three lines plus top and bottom give 5 rows.
  box.columns = static_cast<int>(longest) + 2 * frame_and_margin;
  box.rows = static_cast<int>(lines.size()) + 2;
  // The +1 turns the 0-based offset into a 1-based position: 30 page rows and 5 box rows give rows
  // 13 to 17.
  box.first_row = (page_rows - box.rows) / 2 + 1;
  box.first_column = (page_columns - box.columns) / 2 + 1;
  const int last_row = box.first_row + box.rows - 1;
  const int last_column = box.first_column + box.columns - 1;
  // Every cell inside the rectangle is written, blanks included, so nothing of the page shows
  // through.
  for (int row = box.first_row; row <= last_row; ++row) {
    for (int column = box.first_column; column <= last_column; ++column) {
      const bool top = row == box.first_row, bottom = row == last_row;
      const bool left = column == box.first_column, right = column == last_column;
      const std::uint8_t piece = top               ? (left    ? top_left
                                                      : right ? top_right
                                                              : horizontal)
                                 : bottom          ? (left    ? bottom_left
                                                      : right ? bottom_right
                                                              : horizontal)
                                 : (left || right) ? vertical
                                                   : std::uint8_t{' '};
      put(box, row, column, piece);
    }
  }
  // Text begins one row below the top frame and after the frame and a space; the right margin
  // follows from the width.
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const int row = box.first_row + 1 + static_cast<int>(at);
    for (std::size_t index = 0; index < lines[at].size(); ++index) {
      put(box, row, box.first_column + frame_and_margin + static_cast<int>(index),
          static_cast<std::uint8_t>(lines[at][index]));
    }
  }
  return box;
}

}  // namespace screen
