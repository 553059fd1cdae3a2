#pragma once
// What the program does with X errors, on both of its connections (freeglut's
// and the key watch's): Xlib's handlers are process-wide.
// Supports: ignoring a protocol error, such as a request on a window that
// another client has destroyed; a lost connection (the server ended, or the
// connection broke): one line on standard error, the game stopped and the
// runtime's orderly exit awaited for a bounded time, then the end of the
// process with status 1; that same end with any status, from any thread, for
// other watchers (the window's creation watch).
// Does not support: going on after a lost connection. Xlib can mark a lost
// connection dead and return to its caller, but on that path it unlocks the
// display's lock that it no longer holds, so the process ends inside the
// handler instead, before Xlib or the OpenGL driver touch the connection
// again.
#include "screen/runtime.h"

namespace screen::window {

// Installs the process-wide handlers; before the other threads start and
// before the window is made. The report of a lost connection
// starts with the program's name; both arguments must outlive the process's
// use of X.
void install_x_error_handlers(const char* program_name, Runtime& runtime);

// Stops the game, awaits the runtime's orderly exit for a bounded time and
// ends the process with the status, without what exit() runs: the window
// thread may be inside Xlib, and the driver's exit handlers would touch its
// connection.
[[noreturn]] void end_after_orderly_stop(Runtime& runtime, int status);

}  // namespace screen::window
