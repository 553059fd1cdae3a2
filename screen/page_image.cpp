/*
 * Renders a page snapshot as text: each row's character bytes, with colours dropped, and rows
 * joined by newlines.
 */
#include "screen/page_image.h"

namespace screen {

std::string PageImage::row_text(int row) const {
  std::string text(page_columns, ' ');
  for (int column = 1; column <= page_columns; ++column) {
    text[static_cast<std::size_t>(column - 1)] = static_cast<char>(cell(row, column).character);
  }
  return text;
}

std::string PageImage::to_string() const {
  std::string text;
  // 2,400 cells plus 30 newlines is the exact final size.
  text.reserve(page_cells + page_rows);
  for (int row = 1; row <= page_rows; ++row) {
    text += row_text(row);
    text += '\n';
  }
  return text;
}

}  // namespace screen
