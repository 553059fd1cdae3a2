// The page averaged down. Supports: what page_reduction.h lists. Does not
// support: sizes larger than the page.
#include "screen/window/gl/page_reduction.h"

#include <algorithm>

namespace screen::window {
namespace {

constexpr int channels = 3;  // red, green, blue; alpha stays opaque

std::uint32_t channel(std::uint32_t pixel, int index) { return (pixel >> (16 - 8 * index)) & 0xFF; }

}  // namespace

// On a common scale, page pixel p spans [p * image_length, (p + 1) *
// image_length) and image pixel i spans [i * page_length, (i + 1) *
// page_length): the weights are whole numbers, and each image pixel's sum
// to page_length.
PageReduction::Shares PageReduction::shares_along(int image_length, int page_length) {
  Shares result;
  for (int image_pixel = 0; image_pixel < image_length; ++image_pixel) {
    result.starts.push_back(static_cast<int>(result.shares.size()));
    const int start = image_pixel * page_length;
    const int end = start + page_length;
    for (int page_pixel = start / image_length; page_pixel * image_length < end; ++page_pixel) {
      const int covered = std::min(end, (page_pixel + 1) * image_length) -
                          std::max(start, page_pixel * image_length);
      result.shares.push_back({page_pixel, static_cast<std::uint32_t>(covered)});
    }
  }
  result.starts.push_back(static_cast<int>(result.shares.size()));
  return result;
}

void PageReduction::resize(int width, int height) {
  width_ = width;
  height_ = height;
  column_shares_ = shares_along(width, Frame::width);
  row_shares_ = shares_along(height, Frame::height);
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  row_sums_.assign(static_cast<std::size_t>(Frame::width) * channels, 0);
}

void PageReduction::reduce_rows(const Frame& page, int first_row, int end_row) {
  // Sums of at most 640 x 480 weights of 255: below 2^27.
  constexpr std::uint32_t total_weight = Frame::width * Frame::height;
  for (int row = first_row; row < end_row; ++row) {
    std::fill(row_sums_.begin(), row_sums_.end(), 0);
    for (int s = row_shares_.starts[row]; s < row_shares_.starts[row + 1]; ++s) {
      const Share share = row_shares_.shares[static_cast<std::size_t>(s)];
      for (int x = 0; x < Frame::width; ++x) {
        const std::uint32_t pixel = page.pixel(x, share.page_pixel);
        for (int c = 0; c < channels; ++c) {
          row_sums_[static_cast<std::size_t>(x * channels + c)] += share.weight * channel(pixel, c);
        }
      }
    }
    for (int column = 0; column < width_; ++column) {
      std::uint32_t sums[channels] = {};
      for (int s = column_shares_.starts[column]; s < column_shares_.starts[column + 1]; ++s) {
        const Share share = column_shares_.shares[static_cast<std::size_t>(s)];
        for (int c = 0; c < channels; ++c) {
          sums[c] +=
              share.weight * row_sums_[static_cast<std::size_t>(share.page_pixel * channels + c)];
        }
      }
      std::uint32_t pixel = 0xFF000000u;
      for (int c = 0; c < channels; ++c) {
        pixel |= ((sums[c] + total_weight / 2) / total_weight) << (16 - 8 * c);
      }
      pixels_[static_cast<std::size_t>(row * width_ + column)] = pixel;
    }
  }
}

}  // namespace screen::window
