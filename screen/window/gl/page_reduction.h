#pragma once
// The page made smaller on the processor: each pixel of the smaller image is
// the mean of the page pixels it covers, each weighted by the part of it
// that is covered, so a thin stroke fades rather than drops out and a flat
// area keeps its colour exactly; only the rows asked for are worked out.
// Supports: any size from 1 x 1 up to the page's own, the two directions
// scaled independently.
// Does not support: sizes larger than the page; gamma-correct mixing.
#include <cstdint>
#include <vector>

#include "screen/frame.h"

namespace screen::window {

class PageReduction {
 public:
  // The smaller image's size; its pixels are undefined until reduced.
  void resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  // Works out the image's rows [first_row, end_row) (0 at the top) from the page.
  void reduce_rows(const Frame& page, int first_row, int end_row);
  // 0xFFRRGGBB, row-major, row 0 at the top, as a Frame's.
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }

 private:
  // One page pixel's part in one pixel of the image.
  struct Share {
    int page_pixel = 0;
    std::uint32_t weight = 0;
  };
  // For each image pixel along one direction, its shares: image pixel i
  // has shares[starts[i]] up to shares[starts[i + 1]].
  struct Shares {
    std::vector<int> starts;
    std::vector<Share> shares;
  };
  static Shares shares_along(int image_length, int page_length);

  int width_ = 0;
  int height_ = 0;
  Shares column_shares_;
  Shares row_shares_;
  std::vector<std::uint32_t> pixels_;
  std::vector<std::uint32_t> row_sums_;  // one image row summed down the page: 3 channels a pixel
};

}  // namespace screen::window
