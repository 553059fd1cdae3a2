// Which rows a new frame changes, and which window pixels show them.
#include "screen/window/gl/page_bands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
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

TEST(SpanOnWindow, IsTheSpansPixelRowsCountedFromTheBottomAtScaleOne) {
  const WindowRectangle band = span_on_window({2, 3}, {0, 0, 640, 480}, Sampling::nearest);
  EXPECT_EQ(band.x, 0);
  EXPECT_EQ(band.width, 640);
  EXPECT_EQ(band.y, 480 - 3 * 16);
  EXPECT_EQ(band.height, 2 * 16);
}

TEST(SpanOnWindow, FollowsTheFittedAreaBetweenBars) {
  const WindowRectangle band =
      span_on_window({30, 30}, fit_page(1300, 960), Sampling::nearest);  // scale 2
  EXPECT_EQ(band.x, 10);
  EXPECT_EQ(band.width, 1280);
  EXPECT_EQ(band.y, 0);
  EXPECT_EQ(band.height, 32);
}

// The cell rows a window row shows, top to bottom, at a given sampling:
// nearest takes the page pixel row under the row's centre; linear blends
// the two pixel rows of the page at its whole factor (nearest pixels) around
// the centre, clamped at the edges, as OpenGL's linear filter does.
std::pair<int, int> cell_rows_shown(int from_top, PageArea area, Sampling sampling) {
  const double centre = from_top + 0.5;
  if (sampling == Sampling::nearest) {
    const int row = static_cast<int>(centre * Frame::height / area.height) / glyph_height + 1;
    return {row, row};
  }
  const int factor = std::max(1, std::min(area.width / Frame::width, area.height / Frame::height));
  const int scaled_rows = Frame::height * factor;
  const double sample = centre * scaled_rows / area.height - 0.5;
  const int above = std::clamp(static_cast<int>(std::floor(sample)), 0, scaled_rows - 1);
  const int below = std::clamp(static_cast<int>(std::floor(sample)) + 1, 0, scaled_rows - 1);
  return {above / factor / glyph_height + 1, below / factor / glyph_height + 1};
}

// At any scale, every window row that shows a pixel of the span lies in the
// band, and the band stays inside the page area.
TEST(SpanOnWindow, CoversEveryWindowRowThatShowsTheSpanAtAnyScaleAndSampling) {
  for (const Sampling sampling : {Sampling::nearest, Sampling::linear}) {
    for (const auto& [width, height] :
         {std::pair{640, 480}, std::pair{1000, 700}, std::pair{960, 720}, std::pair{1440, 1080},
          std::pair{333, 250}, std::pair{1601, 1201}}) {
      const PageArea area = fit_page(width, height);
      for (const RowSpan span : {RowSpan{1, 1}, RowSpan{2, 2}, RowSpan{7, 19}, RowSpan{30, 30}}) {
        const WindowRectangle band = span_on_window(span, area, sampling);
        EXPECT_GE(band.y, area.y);
        EXPECT_LE(band.y + band.height, area.y + area.height);
        for (int from_top = 0; from_top < area.height; ++from_top) {
          const auto [first, last] = cell_rows_shown(from_top, area, sampling);
          if (last < span.first_row || first > span.last_row) continue;
          const int y = area.y + area.height - 1 - from_top;
          EXPECT_TRUE(y >= band.y && y < band.y + band.height)
              << width << "x" << height << ", rows " << span.first_row << "-" << span.last_row
              << ", window row " << y << (sampling == Sampling::linear ? ", linear" : "");
        }
      }
    }
  }
}

}  // namespace
}  // namespace screen::window
