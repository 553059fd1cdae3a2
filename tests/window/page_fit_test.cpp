#include "screen/window/gl/page_fit.h"

#include <gtest/gtest.h>

#include <array>

namespace screen::window {
namespace {

TEST(PageFit, LargestFourByThreeAreaCentredBetweenBars) {
  struct Case {
    int width, height;
    PageArea area;
  };
  for (const Case c : {Case{640, 480, {0, 0, 640, 480}}, Case{1000, 480, {180, 0, 640, 480}},
                       Case{640, 720, {0, 120, 640, 480}}, Case{1300, 960, {10, 0, 1280, 960}},
                       Case{320, 240, {0, 0, 320, 240}}, Case{101, 100, {0, 12, 101, 75}}}) {
    const PageArea area = fit_page(c.width, c.height);
    EXPECT_EQ((std::array{area.x, area.y, area.width, area.height}),
              (std::array{c.area.x, c.area.y, c.area.width, c.area.height}))
        << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace screen::window
