// The window thread: freeglut callbacks, the 8 ms timer, the texture.
// Supports: uploading only a newer frame (or the box coming or going) and
// repainting from the texture on expose and resize; no freeglut call after
// the window is closed or the loop is left.
// Does not support: full-screen mode, the mouse.
#include "screen/window/glut_window.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glx.h>

#include <memory>
#include <optional>

#include "screen/window/error_box.h"
#include "screen/window/key_router.h"
#include "screen/window/page_fit.h"
#include "screen/window/textured_quad.h"

namespace screen::window {
namespace {

constexpr unsigned redisplay_period_ms = 8;
constexpr GLenum frame_format = GL_BGRA;                    // Frame's 0xFFRRGGBB words...
constexpr GLenum frame_type = GL_UNSIGNED_INT_8_8_8_8_REV;  // ...on a little-endian machine

// The window's state and freeglut's callbacks, all on the window thread.
class WindowSession {
 public:
  WindowSession(Runtime& runtime, WindowPlatform& platform, XKeyWatch& key_watch)
      : platform_(platform), key_watch_(key_watch), router_(runtime, platform.error_prompt()) {}

  // Creates the window and its texture; the context is current afterwards.
  void create(int& argc, char** argv);

  void display();
  void reshape(int width, int height);
  void tick();
  void character(unsigned char value, bool down);
  void special(int glut_key, bool down);
  void closed();

 private:
  void follow_error_box();
  void upload();
  Modifiers modifiers() const;

  WindowPlatform& platform_;
  XKeyWatch& key_watch_;
  KeyRouter router_;
  GLuint texture_ = 0;                 // the page, 640 x 480, top row first
  int window_width_ = Frame::width;    // client area, pixels
  int window_height_ = Frame::height;  // client area, pixels
  bool upload_pending_ = true;         // the texture lags the newest frame or the box
  bool window_gone_ = false;           // closed: no freeglut call may follow
  unsigned box_version_ = 0;           // the error prompt's version last followed
  std::optional<ErrorBox> box_;        // the error box shown, if any
  std::unique_ptr<Frame> box_pixels_;  // the box rendered; made at the first error
};

// freeglut's callbacks carry no user data, so they reach the session through
// this pointer: the back end's one global, set before the event loop starts
// and cleared after it ends.
WindowSession* active_session = nullptr;

void on_display() { active_session->display(); }
void on_reshape(int width, int height) { active_session->reshape(width, height); }
void on_tick(int) { active_session->tick(); }
void on_key_down(unsigned char value, int, int) { active_session->character(value, true); }
void on_key_up(unsigned char value, int, int) { active_session->character(value, false); }
void on_special_down(int key, int, int) { active_session->special(key, true); }
void on_special_up(int key, int, int) { active_session->special(key, false); }
void on_close() { active_session->closed(); }

void WindowSession::create(int& argc, char** argv) {
  glutInit(&argc, argv);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
  glutInitWindowSize(Frame::width, Frame::height);
  glutCreateWindow("Untitled");
  key_watch_.watch(glXGetCurrentDrawable());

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
  glClearColor(0, 0, 0, 1);

  glutDisplayFunc(on_display);
  glutReshapeFunc(on_reshape);
  glutKeyboardFunc(on_key_down);
  glutKeyboardUpFunc(on_key_up);
  glutSpecialFunc(on_special_down);
  glutSpecialUpFunc(on_special_up);
  glutCloseFunc(on_close);
  glutTimerFunc(redisplay_period_ms, on_tick, 0);
}

void WindowSession::display() {
  if (platform_.frames().take_newest()) upload_pending_ = true;
  if (upload_pending_) upload();
  glViewport(0, 0, window_width_, window_height_);
  glClear(GL_COLOR_BUFFER_BIT);
  const PageArea area = fit_page(window_width_, window_height_);
  glViewport(area.x, area.y, area.width, area.height);
  draw_textured_quad();
  glutSwapBuffers();
}

void WindowSession::upload() {
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Frame::width, Frame::height, frame_format, frame_type,
                  platform_.frames().front().pixels.data());
  if (box_) {
    // The box's rectangle of its own full-size rendering, laid over the page.
    const int left = (box_->first_column - 1) * glyph_width;
    const int top = (box_->first_row - 1) * glyph_height;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, Frame::width);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, left);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, top);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, box_->columns * glyph_width,
                    box_->rows * glyph_height, frame_format, frame_type,
                    box_pixels_->pixels.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  }
  upload_pending_ = false;
}

void WindowSession::reshape(int width, int height) {
  window_width_ = width;
  window_height_ = height;
  glutPostRedisplay();
}

void WindowSession::tick() {
  if (window_gone_) return;
  if (platform_.ending()) {
    glutLeaveMainLoop();
    return;
  }
  key_watch_.poll(router_);
  if (platform_.frames().take_newest()) upload_pending_ = true;
  follow_error_box();
  if (upload_pending_) glutPostRedisplay();
  glutTimerFunc(redisplay_period_ms, on_tick, 0);
}

void WindowSession::follow_error_box() {
  const ErrorPrompt::Shown shown = platform_.error_prompt().shown();
  if (shown.version == box_version_) return;
  box_version_ = shown.version;
  upload_pending_ = true;  // the frame under the box is uploaded again as it was
  if (shown.report == nullptr) {
    box_.reset();
    return;
  }
  box_ = lay_out_error_box(*shown.report);
  if (!box_pixels_) box_pixels_ = std::make_unique<Frame>();
  render_frame(box_->cells, *box_pixels_);
}

Modifiers WindowSession::modifiers() const {
  const int held = glutGetModifiers();
  return {(held & GLUT_ACTIVE_SHIFT) != 0, (held & GLUT_ACTIVE_CTRL) != 0,
          (held & GLUT_ACTIVE_ALT) != 0};
}

void WindowSession::character(unsigned char value, bool down) {
  key_watch_.poll(router_);  // a Pause or lock key before this key is handled before it
  if (down) {
    router_.character_down(value, modifiers(), key_watch_.physical_key(value));
  } else {
    router_.character_up(value, modifiers(), key_watch_.physical_key(value));
  }
}

void WindowSession::special(int glut_key, bool down) {
  key_watch_.poll(router_);
  if (down) {
    router_.special_down(glut_key);
  } else {
    router_.special_up(glut_key);
  }
}

void WindowSession::closed() {
  window_gone_ = true;
  router_.stop();
}

}  // namespace

void run_window(int& argc, char** argv, Runtime& runtime, WindowPlatform& platform,
                XKeyWatch& key_watch) {
  WindowSession session(runtime, platform, key_watch);
  active_session = &session;
  session.create(argc, argv);
  glutMainLoop();
  active_session = nullptr;
}

}  // namespace screen::window
