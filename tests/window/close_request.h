#pragma once
// The close request a window manager sends a window (WM_DELETE_WINDOW), as
// the end-to-end tests and the start-time benchmark send it; header-only, so
// that the benchmark uses it without the tests' libraries.
#include <X11/Xlib.h>

namespace window_test {

inline void send_close_request(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
}

}  // namespace window_test
