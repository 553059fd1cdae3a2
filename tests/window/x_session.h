#pragma once
// End-to-end test support: a private Xvfb server, the real program running
// on it, and what a player, a window manager and other clients do to its
// window: real key events through XTEST, the close request, destroying it,
// moving and resizing; and reading the window's pixels back.
#include <gtest/gtest.h>  // a game process fails the running test; ahead of Xlib's macros
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "screen/frame.h"

struct _XDisplay;

namespace window_test {

using namespace std::chrono_literals;

// A generous bound for anything the program should do at once: it fails a
// hang, not a slow machine.
inline constexpr auto patience = std::chrono::seconds(20);

// An Xvfb server on a free display, for as long as the object lives.
class XvfbServer {
 public:
  explicit XvfbServer(int screen_width = 1024, int screen_height = 768);
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;
  ~XvfbServer();
  std::string display_name() const;
  // Kills the server at once, as a crash would: its clients lose their
  // connections.
  void kill_now();

 private:
  pid_t pid_ = -1;           // the server process
  int display_number_ = -1;  // as Xvfb chose it
};

// A name of a display that no server answers: no socket or lock file of
// one exists (Xvfb picks free numbers from 0 up, far below it).
std::string unanswered_display_name();

// How the program is started.
struct ProgramStart {
  std::optional<std::string> display_name;    // DISPLAY; nothing leaves it unset
  std::vector<std::string> more_environment;  // may preload a library (a sped-up clock, say)
  std::vector<std::string> arguments;         // after the program's path
  std::string expected_standard_error;        // all the program may write there
};

// A process of the real program. Its standard error is kept, and when the
// object goes (after the program has ended, or once it is killed) the test
// fails unless that is exactly what the start expected: by default nothing,
// so that no X error the program reports, nor any sanitizer's report, passes
// unseen in any test.
class GameProcess {
 public:
  // On a given display, with more environment entries.
  explicit GameProcess(const std::string& display_name,
                       const std::vector<std::string>& more_environment = {});
  explicit GameProcess(const ProgramStart& start);
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess();  // kills the program if it still runs, then checks its standard error
  // The exit status once the program ends within the timeout; nothing when
  // it is still running (or was killed by a signal).
  std::optional<int> wait_for_exit(std::chrono::milliseconds timeout);
  bool running();
  // True once the program has stopped itself (SIGSTOP) within the timeout.
  bool wait_for_stop(std::chrono::milliseconds timeout);
  // Lets a stopped program go on (SIGCONT).
  void resume();
  // The names of the program's threads now.
  std::vector<std::string> thread_names() const;
  // What the program has written to standard error so far.
  std::string standard_error() const;
  pid_t pid() const { return pid_; }

 private:
  std::string error_path_;               // the file standard error goes to
  std::string expected_standard_error_;  // checked against it at the end
  pid_t pid_ = -1;                       // the program
  bool reaped_ = false;                  // waited for
};

// Pixels of the window's client area, 0xRRGGBB, row 0 at the top.
struct WindowImage {
  int width = 0;                      // pixels per row
  int height = 0;                     // rows
  std::vector<std::uint32_t> pixels;  // row-major
  std::uint32_t pixel(int x, int y) const {
    return pixels[static_cast<std::size_t>(y * width + x)];
  }
};

// A client connection of the test's own.
class XClient {
 public:
  explicit XClient(const std::string& display_name);
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;
  ~XClient();

  // Waits for the top-level window with this title, moves it to 0,0 and
  // gives it the keyboard focus, as a window manager would.
  unsigned long wait_for_window(const std::string& title);
  std::string title(unsigned long window);
  void resize(unsigned long window, int width, int height);
  WindowImage read(unsigned long window);
  // Reads the window until pixels_match holds for it; false at the timeout.
  template <typename Match>
  bool wait_until_shown(unsigned long window, Match pixels_match,
                        std::chrono::milliseconds timeout = patience);

  // Real key events, as the keyboard makes them (keysym names as in X).
  void press(const char* keysym_name);
  void release(const char* keysym_name);
  void tap(const char* keysym_name);
  // Sends everything queued and waits until the server has taken it.
  void sync();
  // Sets the server's keyboard layout (an XKB layout name such as "ru"), as
  // a user does with setxkbmap. The server keeps it while this client stays
  // connected: Xvfb goes back to its own map when its last client leaves.
  void set_keyboard_layout(const std::string& layout);
  // The close request a window manager sends (WM_DELETE_WINDOW).
  void close_window(unsigned long window);
  // Destroys the window, as another client may.
  void destroy_window(unsigned long window);

  // The window's WM_CLASS: the instance name, then the class name.
  std::vector<std::string> window_class(unsigned long window);
  // The first item of a CARDINAL property; nothing when the window has none.
  std::optional<long> cardinal(unsigned long window, const char* property);
  // A text property (as WM_CLIENT_MACHINE); empty when the window has none.
  std::string text(unsigned long window, const char* property);
  // From now on sees the top-level windows that other clients create and
  // map; as a window manager it also takes their map requests, which then
  // wait on the test. Before the program starts.
  void watch_top_level_windows(bool as_window_manager);
  // Waits for the next such event of a top-level window and destroys that
  // window at once; false when none comes within patience.
  enum class WindowEvent { creation, map_request, map };
  bool destroy_at_next(WindowEvent event);

 private:
  _XDisplay* display_ = nullptr;  // owned
};

template <typename Match>
bool XClient::wait_until_shown(unsigned long window, Match pixels_match,
                               std::chrono::milliseconds timeout) {
  const auto give_up = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (pixels_match(read(window))) return true;
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(20ms);
  }
}

// True when the cell rows first_row..last_row (1-based) of the image, at
// the given place and scale, show exactly the frame's pixels.
bool shows_rows(const WindowImage& image, const screen::Frame& frame, int first_row, int last_row,
                int left = 0, int top = 0, int scale = 1);

// A plain window of the test's own that has the keyboard focus, so that the
// key events the test makes go to it; for a key watch in the test process.
class FocusedWindow {
 public:
  explicit FocusedWindow(const std::string& display_name);
  FocusedWindow(const FocusedWindow&) = delete;
  FocusedWindow& operator=(const FocusedWindow&) = delete;
  ~FocusedWindow();
  unsigned long id() const { return window_; }

 private:
  _XDisplay* display_ = nullptr;  // owned
  unsigned long window_ = 0;      // the window's X id
};

}  // namespace window_test
