// The fitted page area. Supports: any window size, a largest side. Does not
// support: whole-pixel scaling.
#include "screen/window/gl/page_fit.h"

#include <algorithm>

#include "screen/frame.h"

namespace screen::window {

PageArea fit_page(int window_width, int window_height, int largest_side) {
  const int room_width = std::min(window_width, largest_side);
  const int room_height = std::min(window_height, largest_side);
  PageArea area;
  // Cross-multiplying compares the room's shape with the page's without dividing: true means the
  // room is relatively taller, so its width limits. Example, window 1000 x 600: 1000 * 480 =
  // 480000 exceeds 600 * 640 = 384000, so height limits: 600 high, 800 wide, x 100, y 0.
  if (room_width * Frame::height <= room_height * Frame::width) {
    area.width = room_width;
    area.height = room_width * Frame::height / Frame::width;
  } else {
    area.height = room_height;
    area.width = room_height * Frame::width / Frame::height;
  }
  // Halving rounds down, so an odd leftover pixel goes to the right or top bar.
  area.x = (window_width - area.width) / 2;
  area.y = (window_height - area.height) / 2;
  return area;
}

int whole_factor(PageArea area) {
  return std::min(area.width / Frame::width, area.height / Frame::height);
}

bool at_whole_factor(PageArea area) {
  const int factor = whole_factor(area);
  return factor > 0 && area.width == factor * Frame::width && area.height == factor * Frame::height;
}

}  // namespace screen::window
