// The window thread: freeglut callbacks, the 8 ms timer, the texture.
// Supports: taking the newest frame on the timer and showing only the cells
// it changed (uploading and drawing those alone) where the painter can;
// repainting everything on expose, resize, when the error box comes or goes
// and where the painter cannot show cells alone; a window no larger than the
// GL draws into; an idle tick makes
// no OpenGL call and posts no redisplay; no freeglut call after the window
// is closed or the loop is left. freeglut ignores the DestroyNotify of a
// window destroyed by another client and keeps its loop running; the key
// watch sees it instead, and the tick then stops the game and leaves the
// loop.
// Does not support: full-screen mode, the mouse.
#include "screen/window/x11/glut_window.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "screen/error_box.h"
#include "screen/window/gl/page_bands.h"
#include "screen/window/gl/page_painter.h"
#include "screen/window/x11/creation_watch.h"
#include "screen/window/x11/key_router.h"
#include "screen/window/x11/x_errors.h"

namespace screen::window {
namespace {

constexpr unsigned redisplay_period_ms = 8;

// The window's state and freeglut's callbacks, all on the window thread.
class WindowSession {
 public:
  WindowSession(Runtime& runtime, WindowPlatform& platform, XKeyWatch& key_watch)
      : platform_(platform), key_watch_(key_watch), router_(runtime, platform.error_prompt()) {}

  // Creates the window and its texture; the context is current afterwards.
  void create(const char* program_name);

  void display();
  void reshape(int width, int height);
  void tick();
  void serve_keys();
  void closed();

 private:
  void follow_error_box();
  void follow_newest_frame();
  void upload_all();

  WindowPlatform& platform_;
  XKeyWatch& key_watch_;
  KeyRouter router_;
  PagePainter painter_;
  bool texture_stale_ = true;            // the whole texture must be uploaded again
  PageImage texture_page_;               // the page the texture holds under the box
  bool window_gone_ = false;             // closed: no freeglut call may follow
  unsigned box_version_ = 0;             // the error prompt's version last followed
  std::optional<ErrorBox> box_;          // the error box shown, if any
  std::unique_ptr<Frame> box_pixels_;    // the box rendered; made at the first error
  std::pair<int, int> size_asked_back_;  // the last size past the GL's asked back to it
};

// freeglut's callbacks carry no user data, so they reach the session through
// this pointer: the back end's one global, set before the event loop starts
// and cleared after it ends.
WindowSession* active_session = nullptr;

void on_display() { active_session->display(); }
void on_reshape(int width, int height) { active_session->reshape(width, height); }
void on_tick(int) { active_session->tick(); }
// freeglut's key callbacks only tell that key events have come: the events
// themselves, with the key's identity, are read from the X connection.
void on_key(unsigned char, int, int) { active_session->serve_keys(); }
void on_special_key(int, int, int) { active_session->serve_keys(); }
void on_close() { active_session->closed(); }

// Names the program to window managers and taskbars: WM_CLASS (the program's
// name, and as the class the same capitalised) and the process id
// (_NET_WM_PID) beside the host name (WM_CLIENT_MACHINE), which freeglut
// sets. freeglut creates and maps the window in one call, so these follow
// the map at once.
void name_program(Display* display, Window window, const char* program_name) {
  std::string instance = program_name;
  std::string program_class = instance;
  program_class[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(program_class[0])));
  XClassHint hint{instance.data(), program_class.data()};
  XSetClassHint(display, window, &hint);
  const long process_id = getpid();  // format 32 items are longs in Xlib
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&process_id), 1);
}

// Tells window managers the largest size the GL draws into, so that a
// maximised window never passes it.
void cap_window_size(Display* display, Window window, int largest_side) {
  XSizeHints* hints = XAllocSizeHints();
  long supplied = 0;
  XGetWMNormalHints(display, window, hints, &supplied);
  hints->flags |= PMaxSize;
  hints->max_width = largest_side;
  hints->max_height = largest_side;
  XSetWMNormalHints(display, window, hints);
  XFree(hints);
}

void WindowSession::create(const char* program_name) {
  std::string name = program_name;
  char* arguments[] = {name.data(), nullptr};
  int argument_count = 1;
  glutInit(&argument_count, arguments);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
  glutInitWindowSize(Frame::width, Frame::height);
  {
    const CreationWatch watch(program_name);
    glutCreateWindow("Untitled");
  }
  set_page_window(glXGetCurrentDrawable());
  name_program(glXGetCurrentDisplay(), glXGetCurrentDrawable(), program_name);
  // freeglut's connection then sees a held key's repeats as presses alone,
  // as the key watch does, so the callbacks that wake it come once a repeat.
  Bool supported = False;
  XkbSetDetectableAutoRepeat(glXGetCurrentDisplay(), True, &supported);
  key_watch_.watch(glXGetCurrentDrawable());
  painter_.create();
  cap_window_size(glXGetCurrentDisplay(), glXGetCurrentDrawable(), painter_.largest_window_side());

  glutDisplayFunc(on_display);
  glutReshapeFunc(on_reshape);
  glutKeyboardFunc(on_key);
  glutKeyboardUpFunc(on_key);
  glutSpecialFunc(on_special_key);
  glutSpecialUpFunc(on_special_key);
  glutCloseFunc(on_close);
  glutTimerFunc(redisplay_period_ms, on_tick, 0);
}

void WindowSession::display() {
  if (texture_stale_) upload_all();
  painter_.repaint();
}

void WindowSession::upload_all() {
  const FrameExchange& frames = platform_.frames();
  painter_.upload_all(frames.front());
  texture_page_ = frames.front_page();
  if (box_) {
    painter_.upload_cells(*box_pixels_, box_->first_row, box_->first_column, box_->rows,
                          box_->columns);
  }
  texture_stale_ = false;
}

// A window past the GL's largest side would stay black: it is asked back to
// what the GL holds, where the page lies letterboxed, once for each such
// size, so that a window manager that insists on it is not fought.
void WindowSession::reshape(int width, int height) {
  const int largest = painter_.largest_window_side();
  const int held_width = std::min(width, largest);
  const int held_height = std::min(height, largest);
  if ((held_width != width || held_height != height) &&
      size_asked_back_ != std::pair(width, height)) {
    size_asked_back_ = {width, height};
    glutReshapeWindow(held_width, held_height);
  }
  painter_.resize(width, height);
  glutPostRedisplay();
}

void WindowSession::tick() {
  if (window_gone_) return;
  if (platform_.ending()) {
    glutLeaveMainLoop();
    return;
  }
  key_watch_.poll(router_);
  if (key_watch_.window_destroyed()) {
    closed();
    glutLeaveMainLoop();
    return;
  }
  follow_error_box();
  if (platform_.frames().take_newest()) follow_newest_frame();
  glutTimerFunc(redisplay_period_ms, on_tick, 0);
}

void WindowSession::follow_newest_frame() {
  if (texture_stale_ || box_) {
    // The box's cells lie over the page: the frame under it goes up whole.
    texture_stale_ = true;
    glutPostRedisplay();
    return;
  }
  const FrameExchange& frames = platform_.frames();
  const std::vector<RowSpan> spans = changed_row_spans(texture_page_, frames.front_page());
  if (spans.empty()) return;
  for (const RowSpan span : spans) painter_.upload_rows(frames.front(), span);
  texture_page_ = frames.front_page();
  if (!painter_.update_rows(spans)) glutPostRedisplay();
}

void WindowSession::follow_error_box() {
  const ErrorPrompt::Shown shown = platform_.error_prompt().shown();
  if (shown.version == box_version_) return;
  box_version_ = shown.version;
  texture_stale_ = true;  // the frame under the box is uploaded again as it was
  glutPostRedisplay();
  if (shown.report == nullptr) {
    box_.reset();
    return;
  }
  box_ = lay_out_error_box(*shown.report);
  if (!box_pixels_) box_pixels_ = std::make_unique<Frame>();
  render_frame(box_->cells, *box_pixels_);
}

void WindowSession::serve_keys() { key_watch_.poll(router_); }

void WindowSession::closed() {
  window_gone_ = true;
  router_.stop();
}

}  // namespace

void run_window(const char* program_name, Runtime& runtime, WindowPlatform& platform,
                XKeyWatch& key_watch) {
  WindowSession session(runtime, platform, key_watch);
  active_session = &session;
  session.create(program_name);
  glutMainLoop();
  active_session = nullptr;
}

}  // namespace screen::window
