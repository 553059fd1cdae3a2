// The process-wide X error handlers. Every X call of the program is made on
// the window thread, so the handlers run there, while the game and display
// threads go on by themselves.
#include "screen/window/x11/x_errors.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace screen::window {
namespace {

// Far longer than the orderly exit takes (a step or a wait of the game
// thread and a display period); it bounds a game thread that never parks.
constexpr auto orderly_exit_bound = std::chrono::seconds(2);

// Both set on the window thread before the other threads start.
const char* reported_program = "";   // names the program in the report
Runtime* stopped_runtime = nullptr;  // stopped when a connection is lost

// A failed request names a resource that is gone or a request the server
// refused; nothing the game needs depends on its answer, so the game goes on
// (Xlib's default prints the error and ends the process).
int ignore_protocol_error(Display*, XErrorEvent*) { return 0; }

// Never returns: Xlib would end the process with its own report, and a
// normal exit would run the driver's handlers on the dead connection.
int end_on_lost_connection(Display* display) {
  std::cerr << reported_program << ": lost the connection to the X display "
            << DisplayString(display) << std::endl;
  end_after_orderly_stop(*stopped_runtime, 1);
}

}  // namespace

void end_after_orderly_stop(Runtime& runtime, int status) {
  runtime.request_stop();
  const auto give_up = std::chrono::steady_clock::now() + orderly_exit_bound;
  while (!runtime.exited() && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::_Exit(status);
}

void install_x_error_handlers(const char* program_name, Runtime& runtime) {
  reported_program = program_name;
  stopped_runtime = &runtime;
  XSetErrorHandler(ignore_protocol_error);
  XSetIOErrorHandler(end_on_lost_connection);
}

}  // namespace screen::window
