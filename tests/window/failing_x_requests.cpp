/*
 * Opens a connection of its own to the named display and sends each listed request, all of which
 * the server refuses. It then waits for the server to answer them all, so whatever error handler
 * is installed sees each failure before the connection closes.
 */
#include "tests/window/failing_x_requests.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace window_test {
namespace {

// An id in no client's range, and a keycode below every server's smallest.
constexpr Window missing_window = 0x7f00001;
constexpr unsigned keycode_below_range = 1;

}  // namespace

void make_failing_requests(const std::string& display_name,
                           const std::vector<FailingRequest>& requests) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) throw std::runtime_error("cannot connect to " + display_name);
  for (const FailingRequest request : requests) {
    switch (request) {
      case FailingRequest::map_missing_window:
        XMapWindow(display, missing_window);
        break;
      case FailingRequest::unmap_missing_window:
        XUnmapWindow(display, missing_window);
        break;
      case FailingRequest::fake_key_below_range:
        XTestFakeKeyEvent(display, keycode_below_range, True, CurrentTime);
        break;
    }
  }
  // Waiting here, with queued events kept, makes every BadWindow or BadValue arrive while the
  // connection is still open.
  XSync(display, False);
  XCloseDisplay(display);
}

}  // namespace window_test
