// The second X connection. Supports: KeyPress, KeyRelease and DestroyNotify
// of the watched window, and its destruction before the watch began.
#include "screen/window/x11/x_key_watch.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include "screen/window/x11/key_symbol.h"

namespace screen::window {

XKeyWatch::~XKeyWatch() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

bool XKeyWatch::open() {
  display_ = XOpenDisplay(nullptr);
  return display_ != nullptr;
}

void XKeyWatch::watch(unsigned long window) {
  Bool supported = False;
  XkbSetDetectableAutoRepeat(display_, True, &supported);
  XSelectInput(display_, window, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
  // The query's reply also means that every key event from now on reaches
  // this connection. A window destroyed before the selection sends no
  // DestroyNotify here; the query then fails instead.
  XWindowAttributes attributes;
  window_destroyed_ = XGetWindowAttributes(display_, window, &attributes) == 0;
}

void XKeyWatch::poll(KeyRouter& router) {
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == DestroyNotify) window_destroyed_ = true;
    if (event.type != KeyPress && event.type != KeyRelease) continue;
    const unsigned state = event.xkey.state;
    const Modifiers held{(state & ControlMask) != 0, (state & Mod1Mask) != 0,
                         (state & ShiftMask) != 0};
    const unsigned long keysym = key_symbol(event.xkey);
    const int keycode = static_cast<int>(event.xkey.keycode);
    if (event.type == KeyPress) {
      router.key_down(keycode, keysym, held);
    } else {
      router.key_up(keycode, keysym, held);
    }
  }
}

}  // namespace screen::window
