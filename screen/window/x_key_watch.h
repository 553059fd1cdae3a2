#pragma once
// A second connection to the X server that watches the window's key events
// for the keys freeglut never reports (watched_keys.h), and for its
// destruction by another client, which freeglut does not report; and looks up
// the X keycode of a character for pairing releases with presses.
// Supports: the display that $DISPLAY names; detectable auto-repeat (a held
// key repeats its press only); being polled from the window thread.
// Does not support: other threads; a display named on the command line.
#include "screen/window/key_router.h"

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
  // this X id.
  void watch(unsigned long window);
  // Hands every queued key event of a watched key to the router.
  void poll(KeyRouter& router);
  // True once a poll has seen the window destroyed.
  bool window_destroyed() const { return window_destroyed_; }
  // The X keycode of the key that typed a freeglut keyboard value, or a
  // value-based identity when the keyboard map has no such key.
  int physical_key(unsigned char value) const;

 private:
  _XDisplay* display_ = nullptr;   // the connection, owned
  bool window_destroyed_ = false;  // a poll saw the window's DestroyNotify
};

}  // namespace screen::window
