#pragma once
// The box that shows a runtime error over the page.
// Supports: the error's number, message and step and the two choices, white
// on red in a double-line frame, centred on the page; a message too long for
// the page is cut.
// Does not support: wrapping the message over more lines.
#include "screen/error_prompt.h"
#include "screen/page_image.h"

namespace screen {

struct ErrorBox {
  int first_row = 1;     // the box's top row, 1-based
  int first_column = 1;  // its left column, 1-based
  int rows = 0;          // its height in cells
  int columns = 0;       // its width in cells
  PageImage cells;       // the box's cells in place; the cells around it are unused
};

// The box for a report, ready to be rendered and laid over the page.
ErrorBox lay_out_error_box(const ErrorReport& report);

}  // namespace screen
