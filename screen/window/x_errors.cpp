// The process-wide X error handlers. Every X call of the program is made on
// the window thread, so the handlers run there; the flag is atomic all the
// same, as main reads it once the threads are joined.
#include "screen/window/x_errors.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xext.h>

#include <atomic>
#include <iostream>

namespace screen::window {
namespace {

const char* reported_program = "";                   // set once, before any connection
std::atomic<bool> connection_lost{false};            // set by the first lost connection
XextErrorHandler default_extension_error = nullptr;  // libXext's own, kept

// A failed request names a resource that is gone or a request the server
// refused; nothing the game needs depends on its answer, so the game goes on
// (Xlib's default prints the error and ends the process).
int ignore_protocol_error(Display*, XErrorEvent*) { return 0; }

// Called for each connection as it is lost; the first one is reported. Once
// this returns, Xlib calls the connection's exit handler.
int report_lost_connection(Display* display) {
  if (!connection_lost.exchange(true, std::memory_order_acq_rel)) {
    std::cerr << reported_program << ": lost the connection to the X display "
              << DisplayString(display) << std::endl;
  }
  return 0;
}

// Returning marks the connection dead: later calls on it do nothing.
void keep_running(Display*, void*) {}

// Once a connection is lost, freeglut and the OpenGL driver still close what
// they hold, and each extension they ask for seems missing; that is part of
// the lost connection already reported, not a fault of its own.
int quiet_once_lost(Display* display, const char* extension, const char* reason) {
  if (connection_lost.load(std::memory_order_acquire)) return 0;
  return default_extension_error(display, extension, reason);
}

}  // namespace

void install_x_error_handlers(const char* program_name) {
  reported_program = program_name;
  XSetErrorHandler(ignore_protocol_error);
  XSetIOErrorHandler(report_lost_connection);
  default_extension_error = XSetExtensionErrorHandler(quiet_once_lost);
}

void survive_connection_loss(_XDisplay* display) {
  XSetIOErrorExitHandler(display, keep_running, nullptr);
}

bool x_connection_lost() { return connection_lost.load(std::memory_order_acquire); }

}  // namespace screen::window
