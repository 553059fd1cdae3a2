// Which rows a new frame changes, and which window pixels show them.
#include "screen/window/page_bands.h"

#include <gtest/gtest.h>

#include <initializer_list>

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
  const WindowRectangle band = span_on_window({2, 3}, {0, 0, 640, 480});
  EXPECT_EQ(band.x, 0);
  EXPECT_EQ(band.width, 640);
  EXPECT_EQ(band.y, 480 - 3 * 16);
  EXPECT_EQ(band.height, 2 * 16);
}

TEST(SpanOnWindow, FollowsTheFittedAreaBetweenBars) {
  const WindowRectangle band = span_on_window({30, 30}, fit_page(1300, 960));  // scale 2
  EXPECT_EQ(band.x, 10);
  EXPECT_EQ(band.width, 1280);
  EXPECT_EQ(band.y, 0);
  EXPECT_EQ(band.height, 32);
}

// At any scale, every window row whose centre samples a pixel row of the
// span lies in the band, and the band stays inside the page area.
TEST(SpanOnWindow, CoversEveryWindowRowThatShowsTheSpanAtAnyScale) {
  for (const auto& [width, height] :
       {std::pair{640, 480}, std::pair{1000, 700}, std::pair{333, 250}, std::pair{1601, 1201}}) {
    const PageArea area = fit_page(width, height);
    for (const RowSpan span : {RowSpan{1, 1}, RowSpan{2, 2}, RowSpan{7, 19}, RowSpan{30, 30}}) {
      const WindowRectangle band = span_on_window(span, area);
      EXPECT_GE(band.y, area.y);
      EXPECT_LE(band.y + band.height, area.y + area.height);
      for (int y = area.y; y < area.y + area.height; ++y) {
        const double from_top = area.y + area.height - (y + 0.5);
        const int pixel_row = static_cast<int>(from_top * Frame::height / area.height);
        const int cell_row = pixel_row / glyph_height + 1;
        if (cell_row < span.first_row || cell_row > span.last_row) continue;
        EXPECT_TRUE(y >= band.y && y < band.y + band.height)
            << width << "x" << height << ", rows " << span.first_row << "-" << span.last_row
            << ", window row " << y;
      }
    }
  }
}

}  // namespace
}  // namespace screen::window
