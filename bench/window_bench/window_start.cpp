// Start time and peak memory of window programs, measured alike: the time
// from starting the program to the first frame on screen (the first pixel of
// its 640 x 480 window that is not black, read back with XGetImage every
// millisecond), and its VmHWM once it has run a second. Programs are run in
// turn, several rounds, on the X display that DISPLAY names; medians are
// printed.
//
// Usage: window_start ROUNDS PROGRAM...
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/window/close_request.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto give_up_after = std::chrono::seconds(20);

int ignore_x_error(Display*, XErrorEvent*) { return 0; }

// A viewable 640 x 480 top-level window, if one is mapped.
std::optional<Window> find_page_window(Display* display) {
  Window root_back, parent;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root_back, &parent, &children, &count)) {
    return std::nullopt;
  }
  std::optional<Window> found;
  for (unsigned at = 0; at < count && !found; ++at) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[at], &attributes) &&
        attributes.map_state == IsViewable && attributes.width == 640 && attributes.height == 480) {
      found = children[at];
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

bool shows_a_frame(Display* display, Window window) {
  XImage* image = XGetImage(display, window, 0, 0, 640, 480, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool lit = false;
  for (int y = 0; y < 480 && !lit; ++y) {
    for (int x = 0; x < 640 && !lit; ++x) lit = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
  }
  XDestroyImage(image);
  return lit;
}

long peak_memory_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

struct Run {
  double milliseconds_to_frame;  // start to the first frame seen
  long peak_kib;                 // VmHWM after a second
};

std::optional<Run> measure(Display* display, const char* program) {
  char* arguments[] = {const_cast<char*>(program), nullptr};
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program, nullptr, nullptr, arguments, environ) != 0) return std::nullopt;
  std::optional<Run> run;
  std::optional<Window> window;
  while (Clock::now() - start < give_up_after) {
    if (!window) {
      window = find_page_window(display);
      // Without a window manager freeglut leaves the window at -1,-1, partly
      // off the screen, where it cannot be read back: place it as one would.
      if (window) XMoveWindow(display, *window, 0, 0);
    }
    if (window && shows_a_frame(display, *window)) {
      run = Run{std::chrono::duration<double, std::milli>(Clock::now() - start).count(), 0};
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (run) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    run->peak_kib = peak_memory_kib(pid);
    window_test::send_close_request(display, *window);
    XFlush(display);
  } else {
    kill(pid, SIGKILL);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return run;
}

template <typename T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s ROUNDS PROGRAM...\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the X display\n", argv[0]);
    return 1;
  }
  XSetErrorHandler(ignore_x_error);  // a window may vanish between two requests
  const int rounds = std::atoi(argv[1]);
  const int programs = argc - 2;
  std::vector<std::vector<Run>> runs(static_cast<std::size_t>(programs));
  for (int round = 0; round < rounds; ++round) {
    for (int at = 0; at < programs; ++at) {
      const auto run = measure(display, argv[2 + at]);
      if (!run) {
        std::fprintf(stderr, "%s showed no frame\n", argv[2 + at]);
        return 1;
      }
      runs[static_cast<std::size_t>(at)].push_back(*run);
    }
  }
  std::printf("%-40s %18s %16s\n", "program", "first frame (ms)", "VmHWM (KiB)");
  for (int at = 0; at < programs; ++at) {
    std::vector<double> times;
    std::vector<long> peaks;
    for (const Run& run : runs[static_cast<std::size_t>(at)]) {
      times.push_back(run.milliseconds_to_frame);
      peaks.push_back(run.peak_kib);
    }
    std::printf("%-40s %18.1f %16ld\n", argv[2 + at], median(times), median(peaks));
  }
  XCloseDisplay(display);
  return 0;
}
