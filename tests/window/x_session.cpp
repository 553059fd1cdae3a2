/*
 * Gives the window tests a private X server, the program on it and a connection of their own, and
 * checks a window image against a reference frame. XvfbServer starts Xvfb and learns its display
 * number; GameProcess and XClient both take that name, so the server must exist before them.
 * GameProcess sends the program's standard error to a temporary file and compares it with the
 * expected text when it is destroyed. XClient finds the window by title, reads its pixels, fakes
 * keys through XTEST and resizes or closes it, syncing after each step so the server has handled
 * it before the test goes on. Its constructor installs an Xlib error handler that covers the whole
 * process.
 */
#include "tests/window/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/window/close_request.h"

// The process's own environment, which inherited_with walks to build a child's environment.
extern char** environ;

namespace window_test {
namespace {

// Requests on a window that has just gone (or is not mapped yet) fail; the
// tests poll again instead of letting Xlib end the process.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

// The inherited environment without the named variables, the overrides
// taking precedence.
std::vector<std::string> inherited_with(const std::vector<std::string>& overrides,
                                        const std::vector<std::string>& removed_names) {
  // Overrides go first, and an inherited entry is dropped when an override starts with its name
  // and "=". For example, overrides {"DISPLAY=:5"} with inherited DISPLAY=:0 and HOME=/h give
  // {"DISPLAY=:5", "HOME=/h"}.
  std::vector<std::string> environment(overrides);
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    // An entry without '=' makes find return npos, so the whole entry counts as its name.
    const auto name = text.substr(0, text.find('='));
    bool dropped = false;
    for (const auto& override : overrides) dropped |= override.rfind(name + '=', 0) == 0;
    for (const auto& removed : removed_names) dropped |= name == removed;
    if (!dropped) environment.push_back(text);
  }
  return environment;
}

// Spawns a program with the environment; its standard output and error go
// to the files named, or where the test's own go when a name is empty.
pid_t spawn(const std::vector<std::string>& arguments, std::vector<std::string> environment,
            const std::string& output_path, const std::string& error_path) {
  // The pointers point into the caller's strings, which stay alive until posix_spawnp returns;
  // envp points into the by-value copy, whose data() is writable.
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!output_path.empty()) {
    // Neither open passes O_CREAT, so both files must already exist: callers pass /dev/null or a
    // file made by new_error_file.
    posix_spawn_file_actions_addopen(&actions, 1, output_path.c_str(), O_WRONLY, 0);
  }
  if (!error_path.empty()) {
    posix_spawn_file_actions_addopen(&actions, 2, error_path.c_str(), O_WRONLY | O_TRUNC, 0);
  }
  pid_t pid = -1;
  // posix_spawnp looks argv[0] up on PATH and returns an error number rather than setting errno;
  // the actions are freed before any throw.
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + arguments[0]);
  return pid;
}

// A new empty file for a program's standard error.
std::string new_error_file() {
  // mkstemp fills in the X's in place and creates the file; the descriptor is closed at once and
  // the empty file is reopened later by spawn.
  std::string path = (std::filesystem::temp_directory_path() / "night_road_stderr_XXXXXX").string();
  const int descriptor = mkstemp(path.data());
  if (descriptor < 0) throw std::runtime_error("cannot make " + path);
  close(descriptor);
  return path;
}

// The program runs with AddressSanitizer's leak check off (its other checks
// and UndefinedBehaviorSanitizer stay on): at exit the graphics stack leaves
// blocks behind in its unloaded driver, exactly as a bare freeglut window
// does, and the leak report would turn every exit status into a failure.
std::string asan_options_without_leak_check() {
  const char* given = std::getenv("ASAN_OPTIONS");
  // detect_leaks=0 is appended after any options the caller already set; with ASAN_OPTIONS unset
  // the entry is "ASAN_OPTIONS=:detect_leaks=0".
  return std::string("ASAN_OPTIONS=") + (given != nullptr ? given : "") + ":detect_leaks=0";
}

// The entries the program's environment sets, DISPLAY among them when given.
std::vector<std::string> program_environment(const std::optional<std::string>& display_name) {
  std::vector<std::string> environment = {asan_options_without_leak_check()};
  if (display_name) environment.push_back("DISPLAY=" + *display_name);
  return environment;
}

// The program's environment with more entries. A library they preload
// comes before AddressSanitizer's runtime, whose check that it comes first
// would end the program at its start, so that check is off; the runtime's
// checks work all the same.
std::vector<std::string> with_more(std::vector<std::string> environment,
                                   const std::vector<std::string>& more) {
  for (auto& entry : environment) {
    // rfind with position 0 is a prefix test, so only the ASAN_OPTIONS entry is extended.
    if (entry.rfind("ASAN_OPTIONS=", 0) == 0) entry += ":verify_asan_link_order=0";
  }
  environment.insert(environment.end(), more.begin(), more.end());
  return environment;
}

}  // namespace

XvfbServer::XvfbServer(int screen_width, int screen_height) {
  // Xvfb writes the display number it picked to the descriptor named by -displayfd, which is the
  // pipe's write end here.
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw std::runtime_error("pipe");
  fcntl(pipe_ends[0], F_SETFD, FD_CLOEXEC);  // only the write end goes to Xvfb
  const std::string screen =
      std::to_string(screen_width) + "x" + std::to_string(screen_height) + "x24";
  pid_ = spawn({"Xvfb", "-displayfd", std::to_string(pipe_ends[1]), "-screen", "0", screen,
                "-nolisten", "tcp"},
               inherited_with({}, {}), "/dev/null", "/dev/null");
  // The parent closes its copy of the write end, so read returns end-of-file if Xvfb dies before
  // writing.
  close(pipe_ends[1]);
  // Xvfb writes the display number it chose once it accepts connections.
  std::string number;
  pollfd readable{pipe_ends[0], POLLIN, 0};
  char character = 0;
  // Each character may take up to the full patience to arrive. The loop stops on a timeout, on
  // end-of-file or at the newline, and a number that is still empty throws.
  while (poll(&readable, 1, static_cast<int>(patience / 1ms)) == 1 &&
         read(pipe_ends[0], &character, 1) == 1 && character != '\n') {
    number += character;
  }
  close(pipe_ends[0]);
  if (number.empty()) throw std::runtime_error("Xvfb told no display number");
  display_number_ = std::stoi(number);
}

XvfbServer::~XvfbServer() {
  // After kill_now the server has already been reaped, so the pid must not be signalled again.
  if (pid_ < 0) return;
  // SIGTERM followed by a blocking waitpid ends the server and reaps it, leaving no zombie.
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

std::string XvfbServer::display_name() const {
  std::string name = ":";
  name += std::to_string(display_number_);
  return name;
}

// SIGKILL ends the server without any orderly close, so every client finds its connection gone at
// its next round trip.
void XvfbServer::kill_now() {
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::string unanswered_display_name() {
  // Counts up from 4000 until a number has neither a socket nor a lock file, which gives a display
  // name that no local server is listening on.
  for (int number = 4000;; ++number) {
    const std::string digits = std::to_string(number);
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + digits) &&
        !std::filesystem::exists("/tmp/.X" + digits + "-lock")) {
      return ":" + digits;
    }
  }
}

GameProcess::GameProcess(const std::string& display_name,
                         const std::vector<std::string>& more_environment)
    : GameProcess(ProgramStart{display_name, more_environment, {}, ""}) {}

GameProcess::GameProcess(const ProgramStart& start)
    : error_path_(new_error_file()), expected_standard_error_(start.expected_standard_error) {
  // The program's own arguments follow its path.
  std::vector<std::string> arguments = {NIGHT_ROAD_PATH};
  arguments.insert(arguments.end(), start.arguments.begin(), start.arguments.end());
  std::vector<std::string> set = program_environment(start.display_name);
  if (!start.more_environment.empty()) set = with_more(set, start.more_environment);
  // Without a display name, DISPLAY is also removed from the inherited entries, so the program
  // starts with no display at all.
  const std::vector<std::string> removed =
      start.display_name ? std::vector<std::string>{} : std::vector<std::string>{"DISPLAY"};
  pid_ = spawn(arguments, inherited_with(set, removed), "", error_path_);
}

GameProcess::~GameProcess() {
  // reaped_ stops a second kill or wait once wait_for_exit or wait_for_stop has collected the
  // exit.
  if (!reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  // A mismatch is recorded as a failure of the test that owns this object.
  EXPECT_EQ(standard_error(), expected_standard_error_) << "the program's standard error";
  std::filesystem::remove(error_path_);
}

std::optional<int> GameProcess::wait_for_exit(std::chrono::milliseconds timeout) {
  const auto give_up = std::chrono::steady_clock::now() + timeout;
  // The do-while checks once even with a zero timeout, which running() relies on. The status is
  // polled every 5 ms.
  do {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      reaped_ = true;
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      // A signal maps to 128 plus its number, so SIGKILL (9) gives 137.
      return 128 + WTERMSIG(status);  // as a shell reports a signal
    }
    std::this_thread::sleep_for(5ms);
  } while (std::chrono::steady_clock::now() < give_up);
  return std::nullopt;
}

// reaped_ is tested first because waitpid no longer reports a child that has been collected. A
// call that finds the program ended reaps it.
bool GameProcess::running() { return !reaped_ && !wait_for_exit(0ms); }

bool GameProcess::wait_for_stop(std::chrono::milliseconds timeout) {
  const auto give_up = std::chrono::steady_clock::now() + timeout;
  do {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG | WUNTRACED) == pid_) {
      if (WIFSTOPPED(status)) return true;
      reaped_ = true;  // it ended instead
      return false;
    }
    std::this_thread::sleep_for(5ms);
  } while (std::chrono::steady_clock::now() < give_up);
  return false;
}

void GameProcess::resume() { kill(pid_, SIGCONT); }

std::string GameProcess::standard_error() const {
  std::ifstream file(error_path_);
  // Reads the whole file as it stands at this moment, so repeated calls see the text grow.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> GameProcess::thread_names() const {
  std::vector<std::string> names;
  // Each entry under /proc/<pid>/task is one thread, and its comm file holds the thread's name;
  // the directory iterator throws once the process has gone.
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    names.push_back(name);
  }
  return names;
}

XClient::XClient(const std::string& display_name) {
  // Set before connecting, so failed requests on vanished windows are ignored throughout the
  // process rather than ending it.
  XSetErrorHandler(ignore_x_error);
  display_ = XOpenDisplay(display_name.c_str());
  if (display_ == nullptr) throw std::runtime_error("cannot connect to " + display_name);
}

XClient::~XClient() { XCloseDisplay(display_); }

std::string XClient::title(unsigned long window) {
  char* name = nullptr;
  // XFetchName returns 0 when the window has no name, which gives an empty title.
  if (XFetchName(display_, window, &name) == 0 || name == nullptr) return "";
  std::string text = name;
  XFree(name);
  return text;
}

unsigned long XClient::wait_for_window(const std::string& wanted) {
  const auto give_up = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < give_up) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // XQueryTree lists children from bottom to top, so the loop keeps the topmost viewable window
    // with exactly the wanted title.
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
    Window found = 0;
    for (unsigned at = 0; at < count; ++at) {
      XWindowAttributes attributes;
      if (XGetWindowAttributes(display_, children[at], &attributes) &&
          attributes.map_state == IsViewable && title(children[at]) == wanted) {
        found = children[at];
      }
    }
    if (children != nullptr) XFree(children);
    if (found != 0) {
      // The window is moved to the origin and given the focus so that XTEST key events reach it;
      // the sync makes sure both are done before the caller sends keys.
      XMoveWindow(display_, found, 0, 0);
      XSetInputFocus(display_, found, RevertToParent, CurrentTime);
      sync();
      return found;
    }
    // Polls every 10 ms, and throws once patience runs out without a match.
    std::this_thread::sleep_for(10ms);
  }
  throw std::runtime_error("no window titled " + wanted);
}

void XClient::resize(unsigned long window, int width, int height) {
  XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
  // sync only waits for the server to handle the resize; the program redraws later, so callers
  // then wait until the new image is shown.
  sync();
}

WindowImage XClient::read(unsigned long window) {
  WindowImage image;
  XWindowAttributes attributes;
  // A window that has gone yields an empty image instead of an error, since the ignoring handler
  // swallows the failed requests.
  if (!XGetWindowAttributes(display_, window, &attributes)) return image;
  XImage* pixels = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                             static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (pixels == nullptr) return image;
  image.width = attributes.width;
  image.height = attributes.height;
  image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
  // On 32-bit little-endian images the rows are copied directly, stepping by bytes_per_line
  // because a row can be padded; other layouts go pixel by pixel.
  const bool words_as_stored = pixels->bits_per_pixel == 32 && pixels->byte_order == LSBFirst;
  for (int y = 0; y < image.height; ++y) {
    std::uint32_t* out = image.pixels.data() + static_cast<std::size_t>(y * image.width);
    if (words_as_stored) {
      // The usual 24-bit screen: rows of 0x00RRGGBB words, copied as they are.
      std::memcpy(out, pixels->data + static_cast<std::ptrdiff_t>(y) * pixels->bytes_per_line,
                  static_cast<std::size_t>(image.width) * sizeof(std::uint32_t));
      // Masking to 24 bits drops the unused top byte, so pixels compare as 0x00RRGGBB.
      for (int x = 0; x < image.width; ++x) out[x] &= 0xFFFFFF;
    } else {
      for (int x = 0; x < image.width; ++x) {
        out[x] = static_cast<std::uint32_t>(XGetPixel(pixels, x, y) & 0xFFFFFF);
      }
    }
  }
  XDestroyImage(pixels);
  return image;
}

void XClient::press(const char* keysym_name) {
  // The keysym name goes through the current keyboard map to a keycode, and CurrentTime sends the
  // event without delay.
  XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, XStringToKeysym(keysym_name)), True,
                    CurrentTime);
}

void XClient::release(const char* keysym_name) {
  XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, XStringToKeysym(keysym_name)), False,
                    CurrentTime);
}

void XClient::tap(const char* keysym_name) {
  press(keysym_name);
  release(keysym_name);
  // press and release only queue requests; the sync sends them, so the key has reached the server
  // before the next step.
  sync();
}

void XClient::sync() { XSync(display_, False); }

void XClient::set_keyboard_layout(const std::string& layout) {
  // setxkbmap runs against this client's own display, and its exit status decides whether the
  // layout counts as set.
  const pid_t pid = spawn({"setxkbmap", "-display", DisplayString(display_), layout},
                          inherited_with({}, {}), "/dev/null", "");
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("setxkbmap cannot set the layout " + layout);
  }
  sync();  // reads the server's notice of the new map: later keysym lookups use it
}

void XClient::close_window(unsigned long window) {
  send_close_request(display_, window);
  sync();
}

void XClient::destroy_window(unsigned long window) {
  XDestroyWindow(display_, window);
  sync();
}

bool shows_rows(const WindowImage& image, const screen::Frame& frame, int first_row, int last_row,
                int left, int top, int scale) {
  const int first_y = (first_row - 1) * screen::glyph_height;
  const int end_y = last_row * screen::glyph_height;
  // An image too small for the whole page width or the last row gives false instead of reading
  // past its edge.
  if (image.width < left + screen::Frame::width * scale || image.height < top + end_y * scale) {
    return false;
  }
  for (int y = first_y * scale; y < end_y * scale; ++y) {
    for (int x = 0; x < screen::Frame::width * scale; ++x) {
      // Each window pixel is matched against the frame pixel its offset divides down to, which is
      // a whole-factor nearest-pixel enlargement; at scale 2 window offset 5 reads frame pixel 2.
      if (image.pixel(left + x, top + y) != (frame.pixel(x / scale, y / scale) & 0xFFFFFF)) {
        return false;
      }
    }
  }
  return true;
}

FocusedWindow::FocusedWindow(const std::string& display_name) {
  display_ = XOpenDisplay(display_name.c_str());
  if (display_ == nullptr) throw std::runtime_error("cannot connect to " + display_name);
  window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 64, 64, 0, 0, 0);
  // StructureNotify is selected before mapping so that the MapNotify the loop waits for is
  // delivered.
  XSelectInput(display_, window_, StructureNotifyMask);
  XMapWindow(display_, window_);
  XEvent event;
  do {
    XNextEvent(display_, &event);  // the focus can go only to a mapped window
  } while (event.type != MapNotify);
  XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
  XSync(display_, False);
}

FocusedWindow::~FocusedWindow() { XCloseDisplay(display_); }

std::vector<std::string> XClient::window_class(unsigned long window) {
  XClassHint hint{};
  // XGetClassHint returns 0 when no hint is set, giving an empty list; otherwise the name comes
  // first, then the class, and both strings are freed.
  if (XGetClassHint(display_, window, &hint) == 0) return {};
  std::vector<std::string> names = {hint.res_name, hint.res_class};
  XFree(hint.res_name);
  XFree(hint.res_class);
  return names;
}

std::optional<long> XClient::cardinal(unsigned long window, const char* property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, bytes_after = 0;
  unsigned char* data = nullptr;
  // Only one 32-bit item of type CARDINAL is requested, and Xlib hands format-32 data back as
  // longs. A value is kept only when the type, the format and a count of one all match.
  if (XGetWindowProperty(display_, window, XInternAtom(display_, property, False), 0, 1, False,
                         XA_CARDINAL, &type, &format, &count, &bytes_after, &data) != Success) {
    return std::nullopt;
  }
  std::optional<long> value;
  if (type == XA_CARDINAL && format == 32 && count == 1) value = *reinterpret_cast<long*>(data);
  if (data != nullptr) XFree(data);
  return value;
}

std::string XClient::text(unsigned long window, const char* property) {
  XTextProperty value{};
  if (XGetTextProperty(display_, window, &value, XInternAtom(display_, property, False)) == 0) {
    return "";
  }
  // nitems sets the length, so the text does not depend on a terminating byte.
  std::string text(reinterpret_cast<const char*>(value.value), value.nitems);
  XFree(value.value);
  return text;
}

void XClient::watch_top_level_windows(bool as_window_manager) {
  // SubstructureNotify delivers creation and map notices for the root's children.
  // SubstructureRedirect also turns other clients' map requests into MapRequest events for this
  // client, acting as a window manager.
  XSelectInput(display_, DefaultRootWindow(display_),
               SubstructureNotifyMask | (as_window_manager ? SubstructureRedirectMask : 0));
  sync();
}

bool XClient::destroy_at_next(WindowEvent wanted) {
  const Window root = DefaultRootWindow(display_);
  const auto give_up = std::chrono::steady_clock::now() + patience;
  for (;;) {
    // watch_top_level_windows must have been called first, or none of these events arrive. All
    // queued events are examined, and the first top-level window matching the wanted kind is
    // destroyed.
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      Window window = None;
      if (wanted == WindowEvent::creation && event.type == CreateNotify &&
          event.xcreatewindow.parent == root) {
        window = event.xcreatewindow.window;
      } else if (wanted == WindowEvent::map_request && event.type == MapRequest &&
                 event.xmaprequest.parent == root) {
        window = event.xmaprequest.window;
      } else if (wanted == WindowEvent::map && event.type == MapNotify &&
                 event.xmap.event == root) {
        window = event.xmap.window;
      }
      if (window != None) {
        destroy_window(window);
        return true;
      }
    }
    // The remaining time is truncated to whole milliseconds. Once it reaches zero the call gives
    // up and returns false; otherwise poll sleeps until the connection has data or the time is up.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        give_up - std::chrono::steady_clock::now());
    if (left <= 0ms) return false;
    pollfd readable{ConnectionNumber(display_), POLLIN, 0};
    poll(&readable, 1, static_cast<int>(left.count()));
  }
}

}  // namespace window_test
