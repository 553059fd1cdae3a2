// The page texture, the textures made from it for other scales, and the two
// ways of showing them. Supports: what page_painter.h lists. Does not
// support: frames of another size.
#define GL_GLEXT_PROTOTYPES  // framebuffer objects: OpenGL 3.0
#include "screen/window/gl/page_painter.h"

#include <GL/freeglut.h>
#include <GL/glx.h>

#include <algorithm>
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

// Gives the bound texture storage of the given size, pixels undefined:
// false where the GL cannot (too large, out of memory).
bool allocate_bound_texture(int width, int height) {
  // An error left by an earlier call would be taken for this one's.
  while (glGetError() != GL_NO_ERROR) continue;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, frame_format, frame_type, nullptr);
  return glGetError() == GL_NO_ERROR;
}

// A texture name with edges clamped, bound.
GLuint make_texture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void bind_with_filters(GLuint texture, GLint filter) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// Pixels of a row-major image whose rows are row_length pixels long, into
// the bound texture at x, y.
void upload_part(const std::uint32_t* pixels, int row_length, int x, int y, int width, int height) {
  glPixelStorei(GL_UNPACK_ROW_LENGTH, row_length);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, frame_format, frame_type, pixels);
}

// Draws the bound texture into the viewport, only within the rectangle.
void draw_within(WindowRectangle rectangle, FirstRow first_row) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(rectangle.x, rectangle.y, rectangle.width, rectangle.height);
  draw_textured_quad(first_row);
  glDisable(GL_SCISSOR_TEST);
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
  GLint viewport_limits[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport_limits);
  largest_side_ = std::min(viewport_limits[0], viewport_limits[1]);
  GLint texture_limit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture_limit);
  largest_scaled_factor_ = std::min(largest_scaled_factor_, texture_limit / Frame::width);
  texture_ = make_texture();
  allocate_bound_texture(Frame::width, Frame::height);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_TEXTURE_2D);
  glClearColor(0, 0, 0, 1);
}

void PagePainter::upload_cells(const Frame& frame, int first_row, int first_column, int rows,
                               int columns) {
  const int left = (first_column - 1) * glyph_width;
  const int top = (first_row - 1) * glyph_height;
  const int width = columns * glyph_width;
  const int height = rows * glyph_height;
  const std::uint32_t* first = frame.pixels.data() + top * Frame::width + left;
  glBindTexture(GL_TEXTURE_2D, texture_);
  upload_part(first, Frame::width, left, top, width, height);
  for (int y = 0; y < height; ++y) {
    std::copy_n(first + y * Frame::width, width,
                page_.pixels.begin() + (top + y) * Frame::width + left);
  }
  // Beyond a few parts, the derived texture is brought up to date whole.
  constexpr std::size_t most_stale_parts = 8;
  if (stale_.size() < most_stale_parts) {
    stale_.push_back({first_row, first_row + rows - 1, first_column, first_column + columns - 1});
  } else {
    derived_current_ = false;
  }
}

void PagePainter::upload_rows(const Frame& frame, RowSpan span) {
  upload_cells(frame, span.first_row, span.first_column, span.last_row - span.first_row + 1,
               span.last_column - span.first_column + 1);
}

void PagePainter::upload_all(const Frame& frame) { upload_rows(frame, {1, page_rows}); }

void PagePainter::resize(int window_width, int window_height) {
  window_width_ = window_width;
  window_height_ = window_height;
  area_ = fit_page(window_width, window_height, largest_side_);
  derived_current_ = false;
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
  bind_page();
  glViewport(0, 0, window_width_, window_height_);
  glClear(GL_COLOR_BUFFER_BIT);
  glViewport(area_.x, area_.y, area_.width, area_.height);
  draw_textured_quad();
  glutSwapBuffers();
}

PagePainter::Source PagePainter::bind_page() {
  const int factor = whole_factor(area_);
  Source source;
  if (factor == 0 && update_reduced()) {
    // Smaller than the page: each window pixel shows the mean of the page
    // pixels it covers, so thin strokes fade rather than drop out.
    bind_with_filters(reduced_texture_, GL_NEAREST);
    source.sampling = Sampling::averaging;
  } else if (at_whole_factor(area_)) {
    bind_with_filters(texture_, GL_NEAREST);
    source.sampling = Sampling::nearest;
  } else if (factor >= 2 && update_scaled(factor)) {
    // Nearest pixels up to the whole factor keep every stroke the same
    // width; the linear rest then spreads each stroke over the same share of
    // window pixels.
    bind_with_filters(scaled_texture_, GL_LINEAR);
    source.factor = scaled_factor_;
  } else {
    bind_with_filters(texture_, GL_LINEAR);
  }
  stale_.clear();
  derived_current_ = true;
  return source;
}

bool PagePainter::update_reduced() {
  if (reduced_texture_ == 0) reduced_texture_ = make_texture();
  glBindTexture(GL_TEXTURE_2D, reduced_texture_);
  const PageArea reduced{0, 0, area_.width, area_.height};
  const bool resized = reduction_.width() != area_.width || reduction_.height() != area_.height;
  if (resized) {
    // The reduction keeps its old size where the texture cannot take the
    // new one, so the next call tries again.
    if (!allocate_bound_texture(area_.width, area_.height)) return false;
    reduction_.resize(area_.width, area_.height);
  }
  if (resized || !derived_current_) stale_.assign(1, RowSpan{1, page_rows});
  for (const RowSpan part : stale_) {
    // The rows of every window pixel that covers a part of the span's rows.
    const WindowRectangle rows =
        span_on_window({part.first_row, part.last_row}, reduced, Sampling::averaging);
    const int top = area_.height - rows.y - rows.height;
    reduction_.reduce_rows(page_, top, top + rows.height);
    upload_part(reduction_.pixels().data() + top * area_.width, area_.width, 0, top, area_.width,
                rows.height);
  }
  return true;
}

bool PagePainter::update_scaled(int factor) {
  factor = std::min(factor, largest_scaled_factor_);
  if (!derived_current_ || factor != scaled_factor_) {
    // A factor the GL cannot hold is not tried again; a smaller one may fit.
    for (; factor >= 2 && !make_scaled(factor); --factor) largest_scaled_factor_ = factor - 1;
    if (factor < 2) return false;
    stale_.assign(1, RowSpan{1, page_rows});
  }
  glBindFramebuffer(GL_FRAMEBUFFER, scaled_framebuffer_);
  bind_with_filters(texture_, GL_NEAREST);
  glViewport(0, 0, Frame::width * factor, Frame::height * factor);
  const PageArea scaled{0, 0, Frame::width * factor, Frame::height * factor};
  for (const RowSpan part : stale_) {
    // The texture's first row is row 0, as uploaded: the part's rectangle
    // counted from the bottom is flipped.
    WindowRectangle cells = span_on_window(part, scaled, Sampling::nearest);
    cells.y = scaled.height - cells.y - cells.height;
    draw_within(cells, FirstRow::at_bottom);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

bool PagePainter::make_scaled(int factor) {
  if (factor == scaled_factor_) return true;
  if (scaled_texture_ == 0) {
    scaled_texture_ = make_texture();
    glGenFramebuffers(1, &scaled_framebuffer_);
  }
  glBindTexture(GL_TEXTURE_2D, scaled_texture_);
  scaled_factor_ = 0;
  if (!allocate_bound_texture(Frame::width * factor, Frame::height * factor)) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, scaled_framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scaled_texture_, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (complete) scaled_factor_ = factor;
  return complete;
}

bool PagePainter::update_rows(const std::vector<RowSpan>& spans) {
  if (copy_sub_buffer_ == nullptr || repaint_due_) return false;
  const Source source = bind_page();
  glViewport(area_.x, area_.y, area_.width, area_.height);
  std::vector<WindowRectangle> bands;
  for (const RowSpan span : spans) {
    bands.push_back(span_on_window(span, area_, source.sampling, source.factor));
    draw_within(bands.back(), FirstRow::at_top);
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
