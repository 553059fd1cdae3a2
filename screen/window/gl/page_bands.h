#pragma once
// The parts of the page that a new frame changes, and where they are in the
// window, so that the window thread uploads and draws only those.
// Supports: whole cell rows (bands of 16 pixel rows), adjacent changed rows
// joined into one span, and within a span the columns from its first to its
// last changed cell; any fitted page area, scaled up or down, with nearest,
// linear or averaging sampling.
// Does not support: more than one run of changed columns in a span (the
// columns between two changes are drawn again).
#include <vector>

#include "screen/page_image.h"
#include "screen/window/gl/page_fit.h"

namespace screen::window {

struct RowSpan {
  int first_row = 1;               // 1-based
  int last_row = 1;                // 1-based, inclusive
  int first_column = 1;            // 1-based
  int last_column = page_columns;  // 1-based, inclusive
};

// The runs of adjacent rows in which the two pages differ, top to bottom,
// each with the columns that hold its changes.
std::vector<RowSpan> changed_row_spans(const PageImage& before, const PageImage& after);

struct WindowRectangle {
  int x = 0;       // left edge, pixels from the window's left
  int y = 0;       // bottom edge, pixels from the window's bottom (OpenGL's way)
  int width = 0;   // pixels
  int height = 0;  // pixels
};

// How the window samples the page it scales: nearest shows the page pixel
// under a window pixel's centre; linear blends the two pixels, in each
// direction, of a texture that holds the page at a whole factor (1: the page
// itself) around the centre, which reaches half of that texture's pixel, as
// the window shows it, past what nearest would show; averaging (below the
// page's size) mixes every page pixel a window pixel covers.
enum class Sampling { nearest, linear, averaging };

// Every window pixel of the page area that shows a pixel of the span's
// cells: with nearest sampling, whose centre lies on one; with averaging,
// which covers a part of one; with linear sampling from the page at
// source_factor, which blends one in. The span's edges are rounded
// outwards, and the rectangle stays inside the area.
WindowRectangle span_on_window(RowSpan span, PageArea area, Sampling sampling,
                               int source_factor = 1);

}  // namespace screen::window
