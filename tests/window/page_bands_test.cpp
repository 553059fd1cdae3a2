// Which rows a new frame changes, and which window pixels show them.
#include "screen/window/gl/page_bands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "screen/frame.h"

namespace screen::window {
namespace {

PageImage with_changed_rows(std::initializer_list<int> rows) {
  PageImage page;
  for (const int row : rows) page.cells[cell_index(row, page_columns)] = pack_cell({'x', 7, 0});
  return page;
}

TEST(ChangedRowSpans, AreTheRunsOfAdjacentChangedRowsTopToBottom) {
  struct Case {
    std::initializer_list<int> changed;
    std::vector<std::pair<int, int>> spans;  // first and last row
  };
  for (const Case& c : {
           Case{{}, {}},
           Case{{2}, {{2, 2}}},
           Case{{1, 30}, {{1, 1}, {30, 30}}},
           Case{{2, 21}, {{2, 2}, {21, 21}}},
           Case{{4, 5, 6, 8}, {{4, 6}, {8, 8}}},
           Case{{29, 30}, {{29, 30}}},
       }) {
    std::vector<std::pair<int, int>> found;
    for (const RowSpan span : changed_row_spans(PageImage{}, with_changed_rows(c.changed))) {
      found.emplace_back(span.first_row, span.last_row);
    }
    EXPECT_EQ(found, c.spans) << "first changed row " << (c.spans.empty() ? 0 : c.spans[0].first);
  }
}

TEST(ChangedRowSpans, SeeAChangeInAnyCellAndAnyPartOfIt) {
  PageImage after;
  after.cells[cell_index(3, 1)] = pack_cell({' ', 7, 1});   // the background only
  after.cells[cell_index(9, 40)] = pack_cell({' ', 6, 0});  // the foreground only
  const std::vector<RowSpan> spans = changed_row_spans(PageImage{}, after);
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].first_row, 3);
  EXPECT_EQ(spans[1].first_row, 9);
}

TEST(ChangedRowSpans, HoldTheColumnsFromTheirFirstToTheirLastChangedCell) {
  struct Case {
    std::vector<std::pair<int, int>> changed;  // row and column of each changed cell
    std::vector<RowSpan> spans;
  };
  for (const Case& c : {
           Case{{{2, 36}, {2, 42}}, {{2, 2, 36, 42}}},  // the countdown's digits
           Case{{{4, 10}, {5, 3}, {6, 20}}, {{4, 6, 3, 20}}},
           Case{{{1, 1}, {30, 80}}, {{1, 1, 1, 1}, {30, 30, 80, 80}}},
           Case{{{9, 40}}, {{9, 9, 40, 40}}},
       }) {
    PageImage after;
    for (const auto& [row, column] : c.changed) {
      after.cells[cell_index(row, column)] = pack_cell({'x', 7, 0});
    }
    const std::vector<RowSpan> spans = changed_row_spans(PageImage{}, after);
    ASSERT_EQ(spans.size(), c.spans.size()) << "first change in row " << c.changed[0].first;
    for (std::size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ((std::array{spans[i].first_row, spans[i].last_row, spans[i].first_column,
                            spans[i].last_column}),
                (std::array{c.spans[i].first_row, c.spans[i].last_row, c.spans[i].first_column,
                            c.spans[i].last_column}))
          << "first change in row " << c.changed[0].first << ", span " << i;
    }
  }
}

TEST(SpanOnWindow, IsTheSpansPixelRowsCountedFromTheBottomAtScaleOne) {
  const WindowRectangle band = span_on_window({2, 3}, {0, 0, 640, 480}, Sampling::nearest);
  EXPECT_EQ(band.x, 0);
  EXPECT_EQ(band.width, 640);
  EXPECT_EQ(band.y, 480 - 3 * 16);
  EXPECT_EQ(band.height, 2 * 16);
}

TEST(SpanOnWindow, HoldsOnlyTheSpansColumnsAtScaleOne) {
  const WindowRectangle band = span_on_window({2, 2, 36, 42}, {0, 0, 640, 480}, Sampling::nearest);
  EXPECT_EQ(band.x, 35 * 8);
  EXPECT_EQ(band.width, 7 * 8);
}

TEST(SpanOnWindow, FollowsTheFittedAreaBetweenBars) {
  const WindowRectangle band =
      span_on_window({30, 30}, fit_page(1300, 960), Sampling::nearest);  // scale 2
  EXPECT_EQ(band.x, 10);
  EXPECT_EQ(band.width, 1280);
  EXPECT_EQ(band.y, 0);
  EXPECT_EQ(band.height, 32);
}

// The cells along one direction (rows or columns) that a window pixel
// shows, first and last: nearest takes the page pixel under the pixel's
// centre; linear blends the two pixels of the page at its whole factor
// (nearest pixels) around the centre, clamped at the edges, as OpenGL's
// linear filter does; averaging mixes every page pixel the window pixel
// covers a part of.
std::pair<int, int> cells_shown(int from_start, int area_length, int page_length, int cell_length,
                                int factor, Sampling sampling) {
  const double centre = from_start + 0.5;
  if (sampling == Sampling::nearest) {
    const int cell = static_cast<int>(centre * page_length / area_length) / cell_length + 1;
    return {cell, cell};
  }
  if (sampling == Sampling::averaging) {
    const int first = from_start * page_length / area_length;
    const int last = ((from_start + 1) * page_length + area_length - 1) / area_length - 1;
    return {first / cell_length + 1, last / cell_length + 1};
  }
  const int scaled_length = page_length * factor;
  const double sample = centre * scaled_length / area_length - 0.5;
  const int before = std::clamp(static_cast<int>(std::floor(sample)), 0, scaled_length - 1);
  const int after = std::clamp(static_cast<int>(std::floor(sample)) + 1, 0, scaled_length - 1);
  return {before / factor / cell_length + 1, after / factor / cell_length + 1};
}

// At any scale, every window pixel that shows a part of the span's cells
// lies in the rectangle, and the rectangle stays inside the page area.
TEST(SpanOnWindow, CoversEveryWindowPixelThatShowsTheSpanAtAnyScaleAndSampling) {
  for (const Sampling sampling : {Sampling::nearest, Sampling::linear, Sampling::averaging}) {
    // Linear sampling reads the page at its whole factor, at a smaller one
    // where that is too large to hold, or the page itself.
    struct Size {
      int width, height, factor;
    };
    for (const auto& [width, height, factor] :
         {Size{640, 480, 1}, Size{1000, 700, 1}, Size{960, 720, 1}, Size{1440, 1080, 2},
          Size{333, 250, 1}, Size{1601, 1201, 2}, Size{200, 150, 1}, Size{479, 359, 1},
          Size{3520, 2640, 4}, Size{5000, 3750, 4}, Size{5000, 3750, 1}}) {
      const PageArea area = fit_page(width, height);
      for (const RowSpan span : {RowSpan{1, 1, 1, 1}, RowSpan{2, 2, 36, 42}, RowSpan{7, 19},
                                 RowSpan{30, 30, 80, 80}, RowSpan{21, 21, 3, 3}}) {
        const WindowRectangle band = span_on_window(span, area, sampling, factor);
        const std::string where =
            std::to_string(width) + "x" + std::to_string(height) + " from factor " +
            std::to_string(factor) + ", rows " + std::to_string(span.first_row) + "-" +
            std::to_string(span.last_row) + ", columns " + std::to_string(span.first_column) + "-" +
            std::to_string(span.last_column) + ", sampling " +
            std::to_string(static_cast<int>(sampling));
        EXPECT_GE(band.y, area.y) << where;
        EXPECT_LE(band.y + band.height, area.y + area.height) << where;
        EXPECT_GE(band.x, area.x) << where;
        EXPECT_LE(band.x + band.width, area.x + area.width) << where;
        for (int from_top = 0; from_top < area.height; ++from_top) {
          const auto [first, last] =
              cells_shown(from_top, area.height, Frame::height, glyph_height, factor, sampling);
          if (last < span.first_row || first > span.last_row) continue;
          const int y = area.y + area.height - 1 - from_top;
          EXPECT_TRUE(y >= band.y && y < band.y + band.height) << where << ", window row " << y;
        }
        for (int from_left = 0; from_left < area.width; ++from_left) {
          const auto [first, last] =
              cells_shown(from_left, area.width, Frame::width, glyph_width, factor, sampling);
          if (last < span.first_column || first > span.last_column) continue;
          const int x = area.x + from_left;
          EXPECT_TRUE(x >= band.x && x < band.x + band.width) << where << ", window column " << x;
        }
      }
    }
  }
}

}  // namespace
}  // namespace screen::window
