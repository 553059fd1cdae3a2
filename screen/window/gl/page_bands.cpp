// Changed rows and their window rectangles. Supports: what page_bands.h
// lists. Does not support: parts of a row.
#include "screen/window/gl/page_bands.h"

#include <algorithm>

#include "screen/frame.h"

namespace screen::window {
namespace {

bool row_differs(const PageImage& before, const PageImage& after, int row) {
  const auto first = before.cells.begin() + cell_index(row, 1);
  return !std::equal(first, first + page_columns, after.cells.begin() + cell_index(row, 1));
}

int divide_rounding_up(int numerator, int denominator) {
  return (numerator + denominator - 1) / denominator;
}

}  // namespace

std::vector<RowSpan> changed_row_spans(const PageImage& before, const PageImage& after) {
  std::vector<RowSpan> spans;
  for (int row = 1; row <= page_rows; ++row) {
    if (!row_differs(before, after, row)) continue;
    if (!spans.empty() && spans.back().last_row == row - 1) {
      spans.back().last_row = row;
    } else {
      spans.push_back({row, row});
    }
  }
  return spans;
}

WindowRectangle span_on_window(RowSpan span, PageArea area, Sampling sampling) {
  // Window rows counted down from the area's top edge, where the page's
  // first pixel row is drawn.
  int top = (span.first_row - 1) * glyph_height * area.height / Frame::height;
  int bottom = divide_rounding_up(span.last_row * glyph_height * area.height, Frame::height);
  if (sampling == Sampling::linear) {
    top = std::max(top - 1, 0);
    bottom = std::min(bottom + 1, area.height);
  }
  return {area.x, area.y + area.height - bottom, area.width, bottom - top};
}

}  // namespace screen::window
