// The creation watch: a thread that waits on the stage for the bound, and an
// X error handler, in place while the window is created, that tells the
// window's failed map request. Every X call, and so every handler call, is on
// the window thread; the watching thread makes none.
#include "screen/window/x11/creation_watch.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <cstdlib>
#include <iostream>

namespace screen::window {
namespace {

// Both on the window thread only: set and cleared around the creation.
CreationWatch* active_watch = nullptr;
XErrorHandler handler_before = nullptr;  // takes every other error

// The only windows the creation names are the new window and the root, so a
// BadWindow or BadDrawable means that the new window no longer exists: no
// fault to report. The only map request is the new window's: once it has
// failed, the window will never be mapped.
int on_error_during_creation(Display* display, XErrorEvent* error) {
  if (error->error_code != BadWindow && error->error_code != BadDrawable) {
    return handler_before(display, error);
  }
  if (error->request_code == X_MapWindow) active_watch->window_destroyed();
  return 0;
}

}  // namespace

CreationWatch::CreationWatch(const char* program_name)
    : program_name_(program_name), watcher_([this] { watch(); }) {
  active_watch = this;
  handler_before = XSetErrorHandler(on_error_during_creation);
}

CreationWatch::~CreationWatch() {
  XSetErrorHandler(handler_before);
  active_watch = nullptr;
  stage_.store(Stage::created, std::memory_order_release);
  stage_changed_.advance();
  watcher_.join();
}

void CreationWatch::window_destroyed() {
  stage_.store(Stage::destroyed, std::memory_order_release);
  stage_changed_.advance();
}

void CreationWatch::watch() {
  const auto give_up = std::chrono::steady_clock::now() + creation_bound;
  for (;;) {
    const std::uint32_t seen = stage_changed_.value();
    const Stage stage = stage_.load(std::memory_order_acquire);
    if (stage == Stage::created) return;
    // The window thread waits inside Xlib for good, and the game keeps
    // nothing to save: the process ends at once, as for a window destroyed
    // later (status 0), or with a line when the window never came.
    if (stage == Stage::destroyed) std::_Exit(0);
    const auto now = std::chrono::steady_clock::now();
    if (now >= give_up) {
      std::cerr << program_name_ << ": the window was not shown within "
                << std::chrono::seconds(creation_bound).count() << " seconds" << std::endl;
      std::_Exit(1);
    }
    stage_changed_.sleep_while_unchanged(seen, give_up - now);
  }
}

}  // namespace screen::window
