#pragma once
// What the program does with X errors, on both of its connections (freeglut's
// and the key watch's): Xlib's handlers are process-wide.
// Supports: ignoring a protocol error, such as a request on a window that
// another client has destroyed; a lost connection (the server ended, or the
// connection broke) reported in one line on standard error, after which
// Xlib treats the connection as dead instead of ending the process, so the
// window thread can leave its loop and the other threads end in order.
// Does not support: going on after a lost connection.
struct _XDisplay;

namespace screen::window {

// Installs the process-wide handlers; before any connection is opened, and
// before other threads start. The report of a lost connection starts with
// the program's name, which must outlive the process's use of X.
void install_x_error_handlers(const char* program_name);
// Keeps a lost connection from ending the process, which is Xlib's default.
void survive_connection_loss(_XDisplay* display);
// True once a connection to the server has been lost.
bool x_connection_lost();

}  // namespace screen::window
