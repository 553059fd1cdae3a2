// Changed rows and their window rectangles. Supports: what page_bands.h
// lists. Does not support: more than one run of changed columns in a span.
#include "screen/window/gl/page_bands.h"

#include <algorithm>

#include "screen/frame.h"

namespace screen::window {
namespace {

bool cell_differs(const PageImage& before, const PageImage& after, int row, int column) {
  return before.cells[cell_index(row, column)] != after.cells[cell_index(row, column)];
}

int divide_rounding_up(int numerator, int denominator) {
  return (numerator + denominator - 1) / denominator;
}

// The window pixels, counted from the area's start along one direction, that
// show the page pixels [page_first, page_end): the edges rounded outwards,
// for linear sampling widened by half a pixel of the page at source_factor
// as the window shows it (at least one), inside the area.
struct Extent {
  int first = 0;
  int end = 0;
};
Extent extent_on_window(int page_first, int page_end, int page_length, int area_length,
                        Sampling sampling, int source_factor) {
  Extent extent{page_first * area_length / page_length,
                divide_rounding_up(page_end * area_length, page_length)};
  if (sampling == Sampling::linear) {
    const int reach = divide_rounding_up(area_length, 2 * page_length * source_factor);
    extent.first = std::max(extent.first - reach, 0);
    extent.end = std::min(extent.end + reach, area_length);
  }
  return extent;
}

}  // namespace

std::vector<RowSpan> changed_row_spans(const PageImage& before, const PageImage& after) {
  std::vector<RowSpan> spans;
  for (int row = 1; row <= page_rows; ++row) {
    int first = 0, last = 0;  // the row's first and last changed column, 0 for none
    for (int column = 1; column <= page_columns; ++column) {
      if (!cell_differs(before, after, row, column)) continue;
      if (first == 0) first = column;
      last = column;
    }
    if (first == 0) continue;
    if (!spans.empty() && spans.back().last_row == row - 1) {
      RowSpan& span = spans.back();
      span.last_row = row;
      span.first_column = std::min(span.first_column, first);
      span.last_column = std::max(span.last_column, last);
    } else {
      spans.push_back({row, row, first, last});
    }
  }
  return spans;
}

WindowRectangle span_on_window(RowSpan span, PageArea area, Sampling sampling, int source_factor) {
  // Rows are counted down from the area's top edge, where the page's first
  // pixel row is drawn.
  const Extent rows =
      extent_on_window((span.first_row - 1) * glyph_height, span.last_row * glyph_height,
                       Frame::height, area.height, sampling, source_factor);
  const Extent columns =
      extent_on_window((span.first_column - 1) * glyph_width, span.last_column * glyph_width,
                       Frame::width, area.width, sampling, source_factor);
  return {area.x + columns.first, area.y + area.height - rows.end, columns.end - columns.first,
          rows.end - rows.first};
}

}  // namespace screen::window
