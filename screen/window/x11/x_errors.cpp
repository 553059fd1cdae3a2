// The process-wide X error handlers. They run on the window thread inside
// Xlib, which has unlocked the display for them; they make no request of
// the server and read only what Xlib keeps locally (its error texts and the
// extensions it has set up on the connection), as Xlib's own report does.
#include "screen/window/x11/x_errors.h"

#include <X11/Xlib.h>
#include <X11/Xlibint.h>  // a connection's extensions: named otherwise only by a request

#include <cstdlib>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace screen::window {
namespace {

// Window thread only, as every X call of the program.
struct HandlerState {
  const char* program = "";                   // names the program in each line
  const WindowPlatform* platform = nullptr;   // while the handlers object lives
  std::optional<int> status_after_handlers;   // the game's status when it went
  std::set<std::tuple<int, int, int>> shown;  // request, minor code, error reported
  unsigned long page_window = 0;              // once it exists
};
HandlerState state;

// The game's exit status once it has ended; nothing while it runs.
std::optional<int> ended_game_status() {
  if (state.platform == nullptr) return state.status_after_handlers;
  if (!state.platform->ending()) return std::nullopt;
  return state.platform->exit_status();
}

std::string database_text(Display* display, const std::string& key) {
  char text[256] = "";
  XGetErrorDatabaseText(display, "XRequest", key.c_str(), "", text, sizeof text);
  return text;
}

// The failed request by the names Xlib knows and by its codes, as in
// "X_MapWindow (8)" or "MIT-SHM X_ShmPutImage (130.3)".
std::string request_named(Display* display, const XErrorEvent& error) {
  const std::string major = std::to_string(error.request_code);
  if (error.request_code < 128) {
    const std::string name = database_text(display, major);
    return name.empty() ? major : name + " (" + major + ")";
  }
  const std::string minor = std::to_string(error.minor_code);
  for (const _XExtension* extension = display->ext_procs; extension != nullptr;
       extension = extension->next) {
    if (extension->codes.major_opcode != error.request_code || extension->name == nullptr) {
      continue;
    }
    const std::string prefix = extension->name;
    const std::string name = database_text(display, prefix + "." + minor);
    return prefix + (name.empty() ? "" : " " + name) + " (" + major + "." + minor + ")";
  }
  return major + "." + minor;
}

// A failed request names a resource that is gone or a request the server
// refused; nothing the game needs depends on its answer, so the game goes
// on (Xlib's default prints the error and ends the process). Each kind of
// failure is reported once, so that a player or packager sees it without a
// flood. Requests on the page window after another client destroyed it
// fail as they must, and are not reported.
int report_protocol_error(Display* display, XErrorEvent* error) {
  const bool page_window_gone =
      (error->error_code == BadWindow || error->error_code == BadDrawable) &&
      state.page_window != 0 && error->resourceid == state.page_window;
  if (page_window_gone) return 0;
  if (!state.shown.emplace(error->request_code, error->minor_code, error->error_code).second) {
    return 0;
  }
  char error_text[256] = "";
  XGetErrorText(display, error->error_code, error_text, sizeof error_text);
  std::cerr << state.program << ": X error " << error_text << " on request "
            << request_named(display, *error) << "; going on" << std::endl;
  return 0;
}

// Never returns: Xlib would end the process with its own report, and a
// normal exit would run the driver's handlers on the dead connection. The
// game's threads make no X call and keep nothing to save, so the process
// ends at once.
int end_on_lost_connection(Display* display) {
  if (const std::optional<int> status = ended_game_status()) std::_Exit(*status);
  std::cerr << state.program << ": lost the connection to the X display " << DisplayString(display)
            << std::endl;
  std::_Exit(1);
}

}  // namespace

XErrorHandlers::XErrorHandlers(const char* program_name, const WindowPlatform& platform) {
  state = HandlerState{program_name, &platform, std::nullopt, {}, 0};
  XSetErrorHandler(report_protocol_error);
  XSetIOErrorHandler(end_on_lost_connection);
}

// The handlers stay installed: a connection lost later still ends the
// process quietly with the status the game ended with.
XErrorHandlers::~XErrorHandlers() {
  state.status_after_handlers = ended_game_status();
  state.platform = nullptr;
}

void set_page_window(unsigned long window) { state.page_window = window; }

}  // namespace screen::window
