/*
 * Checks fit_page, which places the 640 by 480 page in a window as the largest four-by-three area
 * that fits, centred with black bars on the spare sides, and, given a third argument, caps the
 * area at that side length. The two tests feed it window sizes with their expected areas.
 */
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
  // In the 101 x 100 case the width limits: 101 wide makes 75 high (75.75 cut down), and the spare
  // 25 rows split into a bar of 12 at the bottom.
  for (const Case c : {Case{640, 480, {0, 0, 640, 480}}, Case{1000, 480, {180, 0, 640, 480}},
                       Case{640, 720, {0, 120, 640, 480}}, Case{1300, 960, {10, 0, 1280, 960}},
                       Case{320, 240, {0, 0, 320, 240}}, Case{101, 100, {0, 12, 101, 75}}}) {
    const PageArea area = fit_page(c.width, c.height);
    EXPECT_EQ((std::array{area.x, area.y, area.width, area.height}),
              (std::array{c.area.x, c.area.y, c.area.width, c.area.height}))
        << c.width << " x " << c.height;
  }
}

// Past the largest side the GL draws, the page takes the largest area it
// allows, centred, with wider bars; below it the limit changes nothing.
TEST(PageFit, KeepsWithinTheLargestSide) {
  struct Case {
    int width, height, largest_side;
    PageArea area;
  };
  // In the 1600 x 700 case within 800, the height alone would allow 933 wide, past 800, so the
  // area is 800 x 600, with bars of 400 and 50.
  for (const Case c :
       {Case{20000, 15000, 16384, {1808, 1356, 16384, 12288}},
        Case{16384, 12288, 16384, {0, 0, 16384, 12288}},
        Case{17000, 12000, 16384, {500, 0, 16000, 12000}},
        Case{1600, 1200, 1024, {288, 216, 1024, 768}}, Case{1600, 700, 800, {400, 50, 800, 600}}}) {
    const PageArea area = fit_page(c.width, c.height, c.largest_side);
    EXPECT_EQ((std::array{area.x, area.y, area.width, area.height}),
              (std::array{c.area.x, c.area.y, c.area.width, c.area.height}))
        << c.width << " x " << c.height << " within " << c.largest_side;
  }
}

}  // namespace
}  // namespace screen::window
