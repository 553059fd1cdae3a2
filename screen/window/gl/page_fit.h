#pragma once
// Where the page goes in a window of any size: scaled to fit, aspect kept,
// centred between black bars, no wider or taller than the GL can draw; and
// how the scale splits into a whole factor and a rest.
// Supports: any window size, scaling up or down (fractional scales too), a
// largest side the area may have.
// Does not support: rounding the scale to whole pixels.
#include <climits>

namespace screen::window {

struct PageArea {
  int x = 0;       // left edge, pixels from the window's left
  int y = 0;       // bottom edge, pixels from the window's bottom (OpenGL's way)
  int width = 0;   // scaled page width
  int height = 0;  // scaled page height
};

// The largest 4:3 area that fits a window of this size with neither side
// longer than largest_side, centred.
PageArea fit_page(int window_width, int window_height, int largest_side = INT_MAX);

// The largest whole factor by which the page fits in the area: 0 when the
// area is smaller than the page.
int whole_factor(PageArea area);

// True when the area is exactly the page at its whole factor, where nearest
// pixels show every pixel of the page as a square of the same size.
bool at_whole_factor(PageArea area);

}  // namespace screen::window
