#pragma once
// Where the page goes in a window of any size: scaled to fit, aspect kept,
// centred between black bars.
// Supports: any window size, scaling up or down (fractional scales too).
// Does not support: rounding the scale to whole pixels.
namespace screen::window {

struct PageArea {
  int x = 0;       // left edge, pixels from the window's left
  int y = 0;       // bottom edge, pixels from the window's bottom (OpenGL's way)
  int width = 0;   // scaled page width
  int height = 0;  // scaled page height
};

// The largest 4:3 area that fits a window of this size, centred.
PageArea fit_page(int window_width, int window_height);

}  // namespace screen::window
