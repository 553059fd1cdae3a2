#pragma once
// The parts of the page that a new frame changes, and where they are in the
// window, so that the window thread uploads and draws only those.
// Supports: whole cell rows (bands of 16 pixel rows), adjacent changed rows
// joined into one span; any fitted page area, scaled up or down, with
// nearest or linear sampling.
// Does not support: parts of a row (a band is always the page's full width).
#include <vector>

#include "screen/page_image.h"
#include "screen/window/gl/page_fit.h"

namespace screen::window {

struct RowSpan {
  int first_row = 1;  // 1-based
  int last_row = 1;   // 1-based, inclusive
};

// The runs of adjacent rows in which the two pages differ, top to bottom.
std::vector<RowSpan> changed_row_spans(const PageImage& before, const PageImage& after);

struct WindowRectangle {
  int x = 0;       // left edge, pixels from the window's left
  int y = 0;       // bottom edge, pixels from the window's bottom (OpenGL's way)
  int width = 0;   // pixels
  int height = 0;  // pixels
};

// How the window samples the page it scales: nearest shows the page pixel
// under a window pixel's centre; linear blends the two pixel rows of the
// page (at its whole factor) around the centre, which at a magnification
// reaches at most one window row past what nearest would show.
enum class Sampling { nearest, linear };

// Every window pixel of the page area that shows a pixel of the span's rows:
// with nearest sampling, whose centre lies on one; with linear sampling,
// which blends one in, so one window row more on each side. The span's edges
// are rounded outwards, and the rectangle stays inside the area.
WindowRectangle span_on_window(RowSpan span, PageArea area, Sampling sampling);

}  // namespace screen::window
