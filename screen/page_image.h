#pragma once
// The picture of one text page as plain data: 30 rows of 80 cells, each a
// code-page-437 byte with a foreground and a background colour_index.
#include <array>
#include <cstdint>
#include <string>

namespace screen {

inline constexpr int page_rows = 30;
inline constexpr int page_columns = 80;
inline constexpr int page_cells = page_rows * page_columns;

struct Cell {
  std::uint8_t character = ' ';  // code-page-437 byte
  std::uint8_t foreground = 7;   // colour_index 0..15
  std::uint8_t background = 0;   // colour_index 0..15
  friend bool operator==(const Cell&, const Cell&) = default;
};

// A cell packed into one word so that a page can be shared through atomics.
constexpr std::uint32_t pack_cell(Cell cell) {
  return std::uint32_t{cell.character} | std::uint32_t{cell.foreground} << 8 |
         std::uint32_t{cell.background} << 16;
}
constexpr Cell unpack_cell(std::uint32_t word) {
  return Cell{static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
              static_cast<std::uint8_t>(word >> 16)};
}

// Index of the 1-based (row, column) cell in row-major order.
constexpr int cell_index(int row, int column) { return (row - 1) * page_columns + (column - 1); }

// A snapshot of a page: what one frame shows.
struct PageImage {
  std::array<std::uint32_t, page_cells> cells{};  // packed cells, row-major

  Cell cell(int row, int column) const { return unpack_cell(cells[cell_index(row, column)]); }
  // The 80 characters of a 1-based row.
  std::string row_text(int row) const;
  // All 30 rows, each followed by a newline: a screen assertion reads like the screen.
  std::string to_string() const;
  friend bool operator==(const PageImage&, const PageImage&) = default;
};

}  // namespace screen
