// Page set-up, printing and screen control.
#include "screen/runtime.h"

#include "screen/runtime_errors.h"

namespace screen {
namespace {
// The only mode set_screen_mode accepts; any other number raises an illegal function call and
// leaves the page as it was.
constexpr int graphics_mode_640x480x16 = 12;
bool is_colour_index(int colour) { return colour >= 0 && colour <= 15; }
}  // namespace

Runtime::Runtime(Platform& platform) : platform_(platform), clock_(platform) {}

void Runtime::set_screen_mode(int mode) {
  end_run_of_takes();
  // Returning the void raise_error call stops here, before set_mode resets the page, cursor and
  // print area.
  if (mode != graphics_mode_640x480x16) return raise_error(illegal_function_call);
  text_.set_mode();
}

void Runtime::set_text_colors(int foreground, int background) {
  end_run_of_takes();
  // Both indices must lie in 0..15; for example set_text_colors(16, 0) raises the error and keeps
  // the current colours.
  if (!is_colour_index(foreground) || !is_colour_index(background)) {
    return raise_error(illegal_function_call);
  }
  text_.set_colors(foreground, background);
}

void Runtime::wrap_before_print(std::string_view text) {
  end_run_of_takes();
  text_.wrap_before_print(text);
}

void Runtime::print_string(std::string_view text, bool end_line) {
  end_run_of_takes();
  text_.print(text, end_line);
}

void Runtime::clear_screen() {
  end_run_of_takes();
  text_.clear();
}

void Runtime::set_cursor_position(int row, int column) {
  end_run_of_takes();
  // The whole page is accepted, rows 1..30 and columns 1..80, so row 30 can be reached although it
  // lies below the normal print area.
  if (row < 1 || row > page_rows || column < 1 || column > page_columns) {
    return raise_error(illegal_function_call);
  }
  text_.set_cursor(row, column);
}

int Runtime::get_cursor_row() const { return text_.cursor_row(); }

int Runtime::get_cursor_column() const { return text_.cursor_column(); }

int Runtime::get_page_width() const { return page_columns; }

void Runtime::copy_screen_page(int source, int target) {
  end_run_of_takes();
  // Only pages 0 (shown) and 1 (spare) exist; copying a page onto itself is accepted and does
  // nothing.
  const auto is_page = [](int page) { return page == 0 || page == 1; };
  if (!is_page(source) || !is_page(target)) return raise_error(illegal_function_call);
  text_.copy_page(source, target);
}

}  // namespace screen
