// The page averaged down to a smaller size on the processor.
#include "screen/window/gl/page_reduction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace screen::window {
namespace {

std::uint32_t channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

// A page of varied strokes: diagonal lines one pixel wide in three colours
// on black, as glyphs have, and a few single lit pixels.
Frame striped_page() {
  Frame page;
  for (std::uint32_t& pixel : page.pixels) pixel = 0xFF000000u;
  for (int y = 0; y < Frame::height; ++y) {
    for (int x = 0; x < Frame::width; ++x) {
      if ((x + 2 * y) % 7 == 0)
        page.pixels[static_cast<std::size_t>(y * Frame::width + x)] = 0xFFAAAAAAu;
      if ((3 * x + y) % 11 == 0)
        page.pixels[static_cast<std::size_t>(y * Frame::width + x)] = 0xFF55FF20u;
    }
  }
  return page;
}

PageReduction reduced(const Frame& page, int width, int height) {
  PageReduction reduction;
  reduction.resize(width, height);
  reduction.reduce_rows(page, 0, height);
  return reduction;
}

const std::pair<int, int> sizes[] = {{320, 240}, {333, 250}, {479, 359}, {200, 150},
                                     {639, 479}, {1, 1},     {64, 48}};

TEST(PageReduction, KeepsAFlatPagesColourExactly) {
  Frame page;
  for (std::uint32_t& pixel : page.pixels) pixel = 0xFF12AB7Fu;
  for (const auto& [width, height] : sizes) {
    const PageReduction reduction = reduced(page, width, height);
    for (const std::uint32_t pixel : reduction.pixels()) {
      ASSERT_EQ(pixel, 0xFF12AB7Fu) << width << "x" << height;
    }
  }
}

// Each image pixel stands for (640 x 480) / (width x height) page pixels:
// the sums of each channel agree up to each pixel's rounding.
TEST(PageReduction, KeepsTheInkOfEveryChannel) {
  const Frame page = striped_page();
  for (const auto& [width, height] : sizes) {
    const PageReduction reduction = reduced(page, width, height);
    for (const int shift : {0, 8, 16}) {
      double page_ink = 0, image_ink = 0;
      for (const std::uint32_t pixel : page.pixels) page_ink += channel(pixel, shift);
      for (const std::uint32_t pixel : reduction.pixels()) image_ink += channel(pixel, shift);
      const double pixels = static_cast<double>(width) * height;
      EXPECT_LE(std::abs(image_ink - page_ink * pixels / (Frame::width * Frame::height)),
                0.5 * pixels)
          << width << "x" << height << ", channel at bit " << shift;
    }
  }
}

// At half the size a lone lit pixel shows, at a quarter of its value, in
// the one image pixel that covers it, and nowhere else.
TEST(PageReduction, MixesALonePixelIntoTheImagePixelThatCoversItAlone) {
  Frame page;
  for (std::uint32_t& pixel : page.pixels) pixel = 0xFF000000u;
  page.pixels[static_cast<std::size_t>(101 * Frame::width + 33)] = 0xFFAA8040u;
  const PageReduction reduction = reduced(page, 320, 240);
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      const std::uint32_t expected = x == 16 && y == 50 ? 0xFF2B2010u : 0xFF000000u;
      ASSERT_EQ(reduction.pixels()[static_cast<std::size_t>(y * 320 + x)], expected)
          << x << ", " << y;
    }
  }
}

// Rows worked out again after the page changed are those a reduction of the
// whole new page has; the rows not asked for keep the old page.
TEST(PageReduction, WorksOutTheRowsAskedForAlone) {
  Frame before;
  for (std::uint32_t& pixel : before.pixels) pixel = 0xFF000000u;
  const Frame after = striped_page();
  for (const auto& [width, height] : {std::pair{333, 250}, std::pair{320, 240}}) {
    PageReduction reduction = reduced(before, width, height);
    const int first = height / 3, end = height / 2;
    reduction.reduce_rows(after, first, end);
    const PageReduction whole_after = reduced(after, width, height);
    for (int y = 0; y < height; ++y) {
      const bool asked = y >= first && y < end;
      for (int x = 0; x < width; ++x) {
        const auto at = static_cast<std::size_t>(y * width + x);
        ASSERT_EQ(reduction.pixels()[at], asked ? whole_after.pixels()[at] : 0xFF000000u)
            << width << "x" << height << " at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace screen::window
