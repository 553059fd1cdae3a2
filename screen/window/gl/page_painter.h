#pragma once
// The page texture and what the window shows of it: every pixel (expose,
// resize, the error box) or only the cells a new frame changed.
// Supports: uploading all of a frame or parts of it; repainting the window
// (clear, the page scaled into its fitted area, swap); scaling by whole
// factors with nearest pixels, by other factors of 1 and more with nearest
// pixels up to the whole factor (at most 4, kept in a texture of its own
// where only the changed cells are drawn again) and linear filtering for
// the rest, and below 1 by averaging on the processor each window pixel
// over the page pixels it covers (worked out again only for the changed
// rows), so that no stroke of a glyph is lost or drawn thicker than
// another; a page area no larger than the GL's largest viewport, and a
// whole factor no larger than its largest texture holds or than it can
// allocate (the rest is then linear); updating only given cells where
// GLX_MESA_copy_sub_buffer exists: they are drawn into the back buffer and
// only they are copied to the window, so nothing else of the back buffer is
// relied on, and only once the back buffer is known to have the window's
// size.
// Does not support: updating cells without that extension, right after a
// resize, or before the back buffer's size is confirmed (update_rows then
// returns false and the caller repaints instead); more than one window.
#include <GL/gl.h>

#include <vector>

#include "screen/frame.h"
#include "screen/window/gl/page_bands.h"
#include "screen/window/gl/page_reduction.h"

struct _XDisplay;

namespace screen::window {

class PagePainter {
 public:
  // Makes the texture and sets the drawing state up for a window of
  // 640 x 480; the window's context must be current, now and at every later
  // call.
  void create();

  // The frame's pixels in the given cells, a span's cells, or all, into the texture.
  void upload_cells(const Frame& frame, int first_row, int first_column, int rows, int columns);
  void upload_rows(const Frame& frame, RowSpan span);
  void upload_all(const Frame& frame);

  // The window's client size as the window system reports it; nothing is
  // shown in parts until the next repaint.
  void resize(int window_width, int window_height);
  // The largest window side the GL draws into (its largest viewport), once
  // created: a larger window would stay black.
  int largest_window_side() const { return largest_side_; }
  // Black bars and the page in its fitted area, all of the window, swapped in.
  void repaint();
  // Draws the spans' cells from the texture and shows only them. False, with
  // nothing shown, where that cannot be done now: the caller repaints.
  bool update_rows(const std::vector<RowSpan>& spans);

 private:
  // glXCopySubBufferMESA: display, drawable, then x, y (bottom), width, height.
  using CopySubBuffer = void (*)(_XDisplay*, unsigned long, int, int, int, int);

  // Clears the window, draws the page into its area and swaps.
  void paint_all();
  // How the window samples the bound texture, which holds the page at a
  // whole factor.
  struct Source {
    Sampling sampling = Sampling::linear;
    int factor = 1;
  };
  // Binds the texture the window samples for the area, with its filters, up
  // to date with the page texture.
  Source bind_page();
  // Bring the page reduced to the area, or the page at a whole factor, up to
  // date: false where the GL cannot hold it.
  bool update_reduced();
  bool update_scaled(int factor);
  // Makes the scaled texture's storage for the factor: false where the GL cannot.
  bool make_scaled(int factor);
  // True when the back buffer is known to have the window's size.
  bool back_buffer_has_window_size() const;

  GLuint texture_ = 0;                       // the page, 640 x 480, top row first
  Frame page_;                               // what the texture holds, for the reduction
  std::vector<RowSpan> stale_;               // cells uploaded since the derived textures took them
  bool derived_current_ = false;             // the derived texture in use holds all else
  GLuint reduced_texture_ = 0;               // the page reduced to the area, top row first
  PageReduction reduction_;                  // its pixels
  GLuint scaled_texture_ = 0;                // the page at scaled_factor_, top row first
  GLuint scaled_framebuffer_ = 0;            // draws into scaled_texture_
  int scaled_factor_ = 0;                    // scaled_texture_'s factor, 0 without storage
  int largest_scaled_factor_ = 4;            // bounds the scaled texture's memory (20 MB)
  int largest_side_ = INT_MAX;               // the GL's largest viewport side, once known
  CopySubBuffer copy_sub_buffer_ = nullptr;  // null where the extension is missing
  _XDisplay* display_ = nullptr;             // freeglut's connection
  unsigned long drawable_ = 0;               // the window's GLX drawable
  int window_width_ = Frame::width;          // the window's client area, pixels
  int window_height_ = Frame::height;        // and its height
  PageArea area_{0, 0, Frame::width, Frame::height};  // the page's place in the window
  int painted_width_ = Frame::width;                  // the window's width at the last repaint
  int painted_height_ = Frame::height;                // and its height
  bool repaint_due_ = true;                           // resized, or not painted yet
  bool drawn_since_swap_ = false;  // the back buffer was drawn into after the swap
  bool size_confirmed_ = false;    // the back buffer has the painted size
};

}  // namespace screen::window
