// The texture and the two ways of showing it. Supports: what
// page_painter.h lists. Does not support: frames of another size.
#include "screen/window/page_painter.h"

#include <GL/freeglut.h>
#include <GL/glx.h>

#include <cstring>

#include "screen/window/page_fit.h"
#include "screen/window/textured_quad.h"

namespace screen::window {
namespace {

constexpr GLenum frame_format = GL_BGRA;                    // Frame's 0xFFRRGGBB words...
constexpr GLenum frame_type = GL_UNSIGNED_INT_8_8_8_8_REV;  // ...on a little-endian machine

bool offers_copy_sub_buffer(Display* display) {
  const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
  return extensions != nullptr && std::strstr(extensions, "GLX_MESA_copy_sub_buffer") != nullptr;
}

}  // namespace

void PagePainter::create() {
  display_ = glXGetCurrentDisplay();
  drawable_ = glXGetCurrentDrawable();
  if (offers_copy_sub_buffer(display_)) {
    copy_sub_buffer_ = reinterpret_cast<CopySubBuffer>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
  }

  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Frame::width, Frame::height, 0, frame_format, frame_type,
               nullptr);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_TEXTURE_2D);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, Frame::width);  // every upload is a part of a whole frame
  glClearColor(0, 0, 0, 1);
}

void PagePainter::upload_cells(const Frame& frame, int first_row, int first_column, int rows,
                               int columns) {
  const int left = (first_column - 1) * glyph_width;
  const int top = (first_row - 1) * glyph_height;
  glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, columns * glyph_width, rows * glyph_height,
                  frame_format, frame_type,
                  frame.pixels.data() + static_cast<std::ptrdiff_t>(top * Frame::width + left));
}

void PagePainter::upload_rows(const Frame& frame, RowSpan span) {
  upload_cells(frame, span.first_row, 1, span.last_row - span.first_row + 1, page_columns);
}

void PagePainter::upload_all(const Frame& frame) { upload_rows(frame, {1, page_rows}); }

void PagePainter::repaint(int window_width, int window_height) {
  paint_all(window_width, window_height);
  // Mesa's software renderer asks the window for its size only after a swap:
  // a back buffer last shown in parts still has the size from before a
  // resize, and this swap has only made it ask. Painting once more draws at
  // the new size.
  if (shown_in_parts_ && (window_width != painted_width_ || window_height != painted_height_)) {
    paint_all(window_width, window_height);
  }
  shown_in_parts_ = false;
  painted_width_ = window_width;
  painted_height_ = window_height;
}

void PagePainter::paint_all(int window_width, int window_height) {
  glViewport(0, 0, window_width, window_height);
  glClear(GL_COLOR_BUFFER_BIT);
  const PageArea area = fit_page(window_width, window_height);
  glViewport(area.x, area.y, area.width, area.height);
  draw_textured_quad();
  glutSwapBuffers();
}

void PagePainter::update_rows(const std::vector<RowSpan>& spans, int window_width,
                              int window_height) {
  const PageArea area = fit_page(window_width, window_height);
  glViewport(area.x, area.y, area.width, area.height);
  glEnable(GL_SCISSOR_TEST);
  for (const RowSpan span : spans) {
    const WindowRectangle band = span_on_window(span, area);
    glScissor(band.x, band.y, band.width, band.height);
    draw_textured_quad();
  }
  glDisable(GL_SCISSOR_TEST);
  for (const RowSpan span : spans) {
    const WindowRectangle band = span_on_window(span, area);
    copy_sub_buffer_(display_, drawable_, band.x, band.y, band.width, band.height);
  }
  shown_in_parts_ = true;
}

}  // namespace screen::window
