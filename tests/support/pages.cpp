/*
 * Turns row maps and drawn pages into forms a test can compare: padded screen text, a snapshot of
 * what the game thread has drawn, and a whole-page colour check.
 */
#include "tests/support/pages.h"

namespace sim {

std::string page_text(const std::map<int, std::string>& rows) {
  std::string page;
  for (int row = 1; row <= screen::page_rows; ++row) {
    const auto found = rows.find(row);
    std::string text = found == rows.end() ? "" : found->second;
    // resize both pads short rows with blanks and cuts longer ones, so each line is exactly
    // page_columns wide. Map entries outside rows 1 to page_rows are never read.
    text.resize(screen::page_columns, ' ');
    page += text + '\n';
  }
  return page;
}

screen::PageImage drawn_page(const screen::Runtime& runtime) {
  screen::PageImage page;
  runtime.text_screen().shown().snapshot(page);
  return page;
}

bool all_cells_coloured(const screen::PageImage& page, int foreground, int background) {
  for (int row = 1; row <= screen::page_rows; ++row) {
    for (int column = 1; column <= screen::page_columns; ++column) {
      const screen::Cell cell = page.cell(row, column);
      if (cell.foreground != foreground || cell.background != background) return false;
    }
  }
  return true;
}

}  // namespace sim
