/*
 * Holds the shown page and an optional spare page as arrays of atomic packed cells, and moves a
 * cursor over them by the printing rules. Cells are written with relaxed stores, then publish
 * bumps the generation with release order, so a display-side reader that acquires it sees those
 * cells. A byte printed into column 80 leaves a wrap pending; the new line, scrolling the print
 * area from its last row, comes with the next byte or a line end.
 */
#include "screen/text_screen.h"

namespace screen {

LivePage::LivePage() { fill_rows(1, page_rows, Cell{}); }

Cell LivePage::get(int row, int column) const {
  return unpack_cell(
      cells_[static_cast<std::size_t>(cell_index(row, column))].load(std::memory_order_relaxed));
}

void LivePage::put(int row, int column, Cell cell) {
  cells_[static_cast<std::size_t>(cell_index(row, column))].store(pack_cell(cell),
                                                                  std::memory_order_relaxed);
}

void LivePage::fill_rows(int first_row, int last_row, Cell blank) {
  const auto word = pack_cell(blank);
  for (auto i = static_cast<std::size_t>(cell_index(first_row, 1));
       i < static_cast<std::size_t>(cell_index(last_row + 1, 1)); ++i) {
    cells_[i].store(word, std::memory_order_relaxed);
  }
}

void LivePage::scroll_up(int first_row, int last_row, Cell blank) {
  const auto end = static_cast<std::size_t>(cell_index(last_row, 1));
  // Each cell takes the one a row below it (index + 80); stopping at last_row's first cell keeps
  // the reads within last_row.
  for (auto i = static_cast<std::size_t>(cell_index(first_row, 1)); i < end; ++i) {
    cells_[i].store(cells_[i + page_columns].load(std::memory_order_relaxed),
                    std::memory_order_relaxed);
  }
  fill_rows(last_row, last_row, blank);
}

void LivePage::copy_from(const LivePage& source) {
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    cells_[i].store(source.cells_[i].load(std::memory_order_relaxed), std::memory_order_relaxed);
  }
}

void LivePage::snapshot(PageImage& image) const {
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    image.cells[i] = cells_[i].load(std::memory_order_relaxed);
  }
}

void TextScreen::set_mode() {
  area_top_ = 1;
  area_bottom_ = page_rows - 1;
  row_ = column_ = 1;
  wrap_pending_ = false;
  shown_.fill_rows(1, page_rows, blank());
  shown_.publish();
}

void TextScreen::set_colors(int foreground, int background) {
  foreground_ = foreground;
  background_ = background;
}

Cell TextScreen::blank() const {
  return Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
}

void TextScreen::clear() {
  shown_.fill_rows(1, page_rows, blank());
  shown_.publish();
  row_ = column_ = 1;
}

void TextScreen::new_line() {
  wrap_pending_ = false;
  column_ = 1;
  if (row_ >= area_bottom_) {
    shown_.scroll_up(area_top_, area_bottom_, blank());
    row_ = area_bottom_;
  } else {
    ++row_;
  }
}

void TextScreen::wrap_before_print(std::string_view text) {
  // In column 1 a new line would gain nothing, and a pending wrap already starts one at the next
  // byte.
  if (column_ == 1 || wrap_pending_) return;
  // At column 75 a 6-byte text ends at column 80 and fits; a 7-byte one would end at 81, so it
  // moves to the next line.
  if (column_ + static_cast<int>(text.size()) - 1 > page_columns) {
    new_line();
    shown_.publish();
  }
}

void TextScreen::print(std::string_view text, bool end_line) {
  Cell cell = blank();
  for (const char byte : text) {
    if (wrap_pending_) new_line();
    cell.character = static_cast<std::uint8_t>(byte);
    shown_.put(row_, column_, cell);
    if (column_ == page_columns) {
      wrap_pending_ = true;
    } else {
      ++column_;
    }
  }
  if (end_line) new_line();
  shown_.publish();
}

void TextScreen::set_cursor(int row, int column) {
  row_ = row;
  column_ = column;
  wrap_pending_ = false;
}

int TextScreen::cursor_row() const {
  if (!wrap_pending_) return row_;
  return row_ >= area_bottom_ ? area_bottom_ : row_ + 1;
}

int TextScreen::cursor_column() const { return wrap_pending_ ? 1 : column_; }

void TextScreen::set_print_area(int first_row, int last_row) {
  area_top_ = first_row;
  area_bottom_ = last_row;
  row_ = first_row;
  column_ = 1;
  wrap_pending_ = false;
}

LivePage& TextScreen::page(int number) {
  if (number == 0) return shown_;
  if (!spare_) spare_ = std::make_unique<LivePage>();
  return *spare_;
}

void TextScreen::copy_page(int source, int target) {
  if (source == target) return;
  page(target).copy_from(page(source));
  if (target == 0) shown_.publish();
}

}  // namespace screen
