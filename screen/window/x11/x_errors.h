#pragma once
// What the program does with X errors, on both of its connections (freeglut's
// and the key watch's): Xlib's handlers are process-wide, and every X call of
// the program is made on the window thread, so they run there.
// Supports: going on after a protocol error, with one line on standard error
// the first time each request fails with each error, but for the failures
// that the page window's destruction by another client makes (BadWindow and
// BadDrawable naming it), which are no fault; a lost connection (the
// server ended, or the connection broke): while the game runs, one line on
// standard error and the end of the process with status 1 at once; once the
// game has ended (the platform's orderly exit), the end of the process with
// the game's status and no line.
// Does not support: going on after a lost connection. Xlib can mark a lost
// connection dead and return to its caller, but on that path it unlocks the
// display's lock that it no longer holds, so the process ends inside the
// handler instead, before Xlib or the OpenGL driver touch the connection
// again. Two sets of handlers at once; X calls on other threads.
#include "screen/window_platform.h"

namespace screen::window {

// The handlers, installed while the object lives. Make it after the platform
// and before the first X connection, on the window thread: every connection
// then closes while the handlers can still ask the platform whether the game
// has ended. When the object goes, the handlers keep the answer and no
// longer reach the platform.
class XErrorHandlers {
 public:
  // The program's name starts every line; it must outlive the process's use
  // of X.
  XErrorHandlers(const char* program_name, const WindowPlatform& platform);
  XErrorHandlers(const XErrorHandlers&) = delete;
  XErrorHandlers& operator=(const XErrorHandlers&) = delete;
  ~XErrorHandlers();
};

// Names the page window once it exists (window thread): another client may
// destroy it at any time, and the requests on it then fail without a report.
void set_page_window(unsigned long window);

}  // namespace screen::window
