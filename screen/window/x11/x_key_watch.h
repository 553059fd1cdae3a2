#pragma once
// A second connection to the X server that reads the window's key events:
// every key the router takes comes from here, with the key's identity (its
// keycode and keysym), which freeglut's key callbacks do not give. It also
// sees the window's destruction by another client, which freeglut does not
// report.
// Supports: the display that $DISPLAY names; detectable auto-repeat (a held
// key repeats its press only); being polled from the window thread.
// Does not support: other threads; a display named on the command line.
#include "screen/window/x11/key_router.h"

struct _XDisplay;

namespace screen::window {

class XKeyWatch {
 public:
  XKeyWatch() = default;
  XKeyWatch(const XKeyWatch&) = delete;
  XKeyWatch& operator=(const XKeyWatch&) = delete;
  ~XKeyWatch();

  // Connects to the X server; false when it cannot be reached.
  bool open();
  // Starts watching the key events and the destruction of the window with
  // this X id; every key event after the call is seen.
  void watch(unsigned long window);
  // Hands every queued key event to the router, in the order typed.
  void poll(KeyRouter& router);
  // True once the window was found gone when the watch began, or a poll has
  // seen it destroyed.
  bool window_destroyed() const { return window_destroyed_; }

 private:
  _XDisplay* display_ = nullptr;   // the connection, owned
  bool window_destroyed_ = false;  // gone at watch, or a poll saw its DestroyNotify
};

}  // namespace screen::window
