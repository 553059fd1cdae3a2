#pragma once
// The page texture and what the window shows of it: every pixel (expose,
// resize, the error box) or only the rows a new frame changed.
// Supports: uploading all of a frame or parts of it; repainting the window
// (clear, the page scaled into its fitted area, swap); updating only given
// rows where GLX_MESA_copy_sub_buffer exists: they are drawn into the back
// buffer and only they are copied to the window, so nothing else of the
// back buffer is relied on.
// Does not support: updating rows without that extension (can_update_rows()
// is false and the caller repaints instead); more than one window.
#include <GL/gl.h>

#include <vector>

#include "screen/frame.h"
#include "screen/window/page_bands.h"

struct _XDisplay;

namespace screen::window {

class PagePainter {
 public:
  // Makes the texture and sets the drawing state up; the window's context
  // must be current, now and at every later call.
  void create();

  // The frame's pixels in the given cells, whole rows, or all, into the texture.
  void upload_cells(const Frame& frame, int first_row, int first_column, int rows, int columns);
  void upload_rows(const Frame& frame, RowSpan span);
  void upload_all(const Frame& frame);

  // Black bars and the page in its fitted area, all of the window, swapped in.
  void repaint(int window_width, int window_height);
  // True where update_rows can be used.
  bool can_update_rows() const { return copy_sub_buffer_ != nullptr; }
  // Draws the spans' rows from the texture and shows only them.
  void update_rows(const std::vector<RowSpan>& spans, int window_width, int window_height);

 private:
  // glXCopySubBufferMESA: display, drawable, then x, y (bottom), width, height.
  using CopySubBuffer = void (*)(_XDisplay*, unsigned long, int, int, int, int);

  // Clears the window, draws the page into its area and swaps.
  void paint_all(int window_width, int window_height);

  GLuint texture_ = 0;                       // the page, 640 x 480, top row first
  CopySubBuffer copy_sub_buffer_ = nullptr;  // null where the extension is missing
  _XDisplay* display_ = nullptr;             // freeglut's connection
  unsigned long drawable_ = 0;               // the window's GLX drawable
  bool shown_in_parts_ = false;              // rows were copied since the last swap
  int painted_width_ = 0;                    // the window's width at the last repaint
  int painted_height_ = 0;                   // and its height
};

}  // namespace screen::window
