// The texture and the two ways of showing it. Supports: what
// page_painter.h lists. Does not support: frames of another size.
#define GL_GLEXT_PROTOTYPES  // framebuffer objects and mipmaps: OpenGL 3.0
#include "screen/window/gl/page_painter.h"

#include <GL/freeglut.h>
#include <GL/glx.h>

#include <cstring>

#include "screen/window/gl/page_fit.h"
#include "screen/window/gl/textured_quad.h"

namespace screen::window {
namespace {

constexpr GLenum frame_format = GL_BGRA;                    // Frame's 0xFFRRGGBB words...
constexpr GLenum frame_type = GL_UNSIGNED_INT_8_8_8_8_REV;  // ...on a little-endian machine

bool offers_copy_sub_buffer(Display* display) {
  const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
  return extensions != nullptr && std::strstr(extensions, "GLX_MESA_copy_sub_buffer") != nullptr;
}

// A texture of the given size with undefined pixels, bound.
GLuint make_texture(int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, frame_format, frame_type, nullptr);
  return texture;
}

void bind_with_filters(GLuint texture, GLint minifying, GLint magnifying) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnifying);
}

// What XCheckIfEvent looks for: a ConfigureNotify of the window, taken from
// the queue by no one.
struct ConfigureSearch {
  Window window = 0;   // the window whose events count
  bool found = false;  // one is queued
};

Bool notes_configure(Display*, XEvent* event, XPointer search_pointer) {
  auto* search = reinterpret_cast<ConfigureSearch*>(search_pointer);
  if (event->type == ConfigureNotify && event->xconfigure.window == search->window) {
    search->found = true;
  }
  return False;
}

}  // namespace

void PagePainter::create() {
  display_ = glXGetCurrentDisplay();
  drawable_ = glXGetCurrentDrawable();
  if (offers_copy_sub_buffer(display_)) {
    copy_sub_buffer_ = reinterpret_cast<CopySubBuffer>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
  }
  texture_ = make_texture(Frame::width, Frame::height);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_TEXTURE_2D);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, Frame::width);  // every upload is a part of a whole frame
  glClearColor(0, 0, 0, 1);
}

void PagePainter::upload_cells(const Frame& frame, int first_row, int first_column, int rows,
                               int columns) {
  const int left = (first_column - 1) * glyph_width;
  const int top = (first_row - 1) * glyph_height;
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, columns * glyph_width, rows * glyph_height,
                  frame_format, frame_type,
                  frame.pixels.data() + static_cast<std::ptrdiff_t>(top * Frame::width + left));
}

void PagePainter::upload_rows(const Frame& frame, RowSpan span) {
  upload_cells(frame, span.first_row, 1, span.last_row - span.first_row + 1, page_columns);
}

void PagePainter::upload_all(const Frame& frame) { upload_rows(frame, {1, page_rows}); }

void PagePainter::resize(int window_width, int window_height) {
  window_width_ = window_width;
  window_height_ = window_height;
  repaint_due_ = true;
}

void PagePainter::repaint() {
  // Mesa's software renderer takes the window's size from the server at its
  // first drawing after a swap and keeps it until the next swap. A back
  // buffer drawn into since the last swap may have another size than the
  // window has now; this swap then only makes the renderer ask again, and
  // painting once more draws at the new size.
  const bool size_known =
      !drawn_since_swap_ ||
      (size_confirmed_ && window_width_ == painted_width_ && window_height_ == painted_height_);
  paint_all();
  if (!size_known) paint_all();
  painted_width_ = window_width_;
  painted_height_ = window_height_;
  repaint_due_ = false;
  drawn_since_swap_ = false;
  size_confirmed_ = false;
}

void PagePainter::paint_all() {
  const PageArea area = fit_page(window_width_, window_height_);
  bind_page_for(area, {1, page_rows});
  glViewport(0, 0, window_width_, window_height_);
  glClear(GL_COLOR_BUFFER_BIT);
  glViewport(area.x, area.y, area.width, area.height);
  draw_textured_quad();
  glutSwapBuffers();
}

void PagePainter::bind_page_for(PageArea area, RowSpan rows) {
  const int factor = whole_factor(area);
  if (factor == 0) {
    // Smaller than the page: each window pixel averages the page pixels it
    // covers, so thin strokes fade rather than drop out.
    bind_with_filters(texture_, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
    glGenerateMipmap(GL_TEXTURE_2D);
  } else if (at_whole_factor(area)) {
    bind_with_filters(texture_, GL_NEAREST, GL_NEAREST);
  } else if (factor == 1) {
    bind_with_filters(texture_, GL_LINEAR, GL_LINEAR);
  } else {
    // Nearest pixels up to the whole factor keep every stroke the same
    // width; the linear rest then spreads each stroke over the same share of
    // window pixels.
    draw_scaled_rows(factor, rows);
    bind_with_filters(scaled_texture_, GL_LINEAR, GL_LINEAR);
  }
}

void PagePainter::draw_scaled_rows(int factor, RowSpan rows) {
  const int width = Frame::width * factor;
  const int height = Frame::height * factor;
  if (scaled_texture_ == 0) {
    scaled_texture_ = make_texture(width, height);
    glGenFramebuffers(1, &scaled_framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, scaled_framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scaled_texture_, 0);
  } else if (factor != scaled_factor_) {
    glBindTexture(GL_TEXTURE_2D, scaled_texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, frame_format, frame_type, nullptr);
  }
  if (factor != scaled_factor_) rows = {1, page_rows};  // the new size holds no rows yet
  scaled_factor_ = factor;

  glBindFramebuffer(GL_FRAMEBUFFER, scaled_framebuffer_);
  bind_with_filters(texture_, GL_NEAREST, GL_NEAREST);
  glViewport(0, 0, width, height);
  glEnable(GL_SCISSOR_TEST);
  const int band_height = glyph_height * factor;
  glScissor(0, (rows.first_row - 1) * band_height, width,
            (rows.last_row - rows.first_row + 1) * band_height);
  draw_textured_quad(FirstRow::at_bottom);  // the texture's first row is row 0, as uploaded
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool PagePainter::update_rows(const std::vector<RowSpan>& spans) {
  const PageArea area = fit_page(window_width_, window_height_);
  if (copy_sub_buffer_ == nullptr || repaint_due_ || whole_factor(area) == 0) return false;
  const Sampling sampling = at_whole_factor(area) ? Sampling::nearest : Sampling::linear;
  std::vector<WindowRectangle> bands;
  for (const RowSpan span : spans) {
    bind_page_for(area, span);
    const WindowRectangle band = span_on_window(span, area, sampling);
    glViewport(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(band.x, band.y, band.width, band.height);
    draw_textured_quad();
    glDisable(GL_SCISSOR_TEST);
    bands.push_back(band);
  }
  drawn_since_swap_ = true;
  if (!size_confirmed_) size_confirmed_ = back_buffer_has_window_size();
  if (!size_confirmed_) return false;
  for (const WindowRectangle band : bands) {
    copy_sub_buffer_(display_, drawable_, band.x, band.y, band.width, band.height);
  }
  return true;
}

bool PagePainter::back_buffer_has_window_size() const {
  // The rows are copied out of the back buffer: a band of a larger window
  // than the buffer asks the server for pixels outside it, which fails. The
  // draws above made the renderer take its size if it had not since the
  // swap. The server's size now is that size if no resize came in between:
  // each would have queued its ConfigureNotify ahead of this reply.
  Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (XGetGeometry(display_, drawable_, &root, &x, &y, &width, &height, &border, &depth) == 0) {
    return false;
  }
  ConfigureSearch search{drawable_, false};
  XEvent event;
  XCheckIfEvent(display_, &event, notes_configure, reinterpret_cast<XPointer>(&search));
  return !search.found && static_cast<int>(width) == painted_width_ &&
         static_cast<int>(height) == painted_height_;
}

}  // namespace screen::window
