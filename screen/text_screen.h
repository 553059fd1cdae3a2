#pragma once
// The text page and its printing rules: 80 x 30 cells counted from 1, a
// cursor that can be held in column 80 with a wrap pending, a print area
// that printing scrolls (rows 1 to 29 normally; row 30 alone during the
// program end), and a spare page that holds a copy of the picture.
//
// Only the game thread calls the mutating operations. The shown page is
// also read by the display side, so its cells are atomics and every change
// is published by bumping generation() with release order.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>

#include "screen/page_image.h"

namespace screen {

// A page as the game draws it: cells in atomics, so that the display side
// can copy a page out (snapshot) while the game thread writes it.
class LivePage {
 public:
  LivePage();
  Cell get(int row, int column) const;
  void put(int row, int column, Cell cell);
  void fill_rows(int first_row, int last_row, Cell blank);
  // Moves rows first_row+1..last_row up by one and blanks last_row.
  void scroll_up(int first_row, int last_row, Cell blank);
  void copy_from(const LivePage& source);
  void snapshot(PageImage& image) const;
  // Publishes the changes made so far to readers on other threads.
  void publish() {
    generation_.store(generation_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
  }
  std::uint64_t generation() const { return generation_.load(std::memory_order_acquire); }

 private:
  std::array<std::atomic<std::uint32_t>, page_cells> cells_;  // packed cells
  std::atomic<std::uint64_t> generation_{0};                  // bumped per change
};

class TextScreen {
 public:
  // Selects the page: 80 x 30 cells, print area rows 1 to 29, cursor home.
  void set_mode();
  void set_colors(int foreground, int background);
  // Blanks all 30 rows in the background colour and homes the cursor; a
  // pending wrap is left as it was.
  void clear();
  // Starts a new line first when text, printed from the cursor, would end
  // beyond column 80; does nothing in column 1 or while a wrap is pending.
  void wrap_before_print(std::string_view text);
  void print(std::string_view text, bool end_line);
  void set_cursor(int row, int column);
  // Where the next print starts: a pending wrap counts as done.
  int cursor_row() const;
  int cursor_column() const;
  // The rows that a line end scrolls once the cursor reaches the last one.
  void set_print_area(int first_row, int last_row);
  // Copies the picture only (not cursor or colours); page 0 is shown, page 1
  // is the spare page, made at its first use.
  void copy_page(int source, int target);

  const LivePage& shown() const { return shown_; }
  int foreground() const { return foreground_; }
  int background() const { return background_; }

 private:
  LivePage& page(int number);
  void new_line();
  Cell blank() const;

  LivePage shown_;                   // page 0, read by the display side
  std::unique_ptr<LivePage> spare_;  // page 1, game thread only
  int row_ = 1;                      // cursor row, 1-based
  int column_ = 1;                   // cursor column, 1-based
  bool wrap_pending_ = false;        // cursor held in column 80
  int area_top_ = 1;                 // print area
  int area_bottom_ = page_rows - 1;
  int foreground_ = 7;  // colour_index for later prints
  int background_ = 0;
};

}  // namespace screen
