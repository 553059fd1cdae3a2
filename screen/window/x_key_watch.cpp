// The second X connection. Supports: KeyPress, KeyRelease and DestroyNotify
// of the watched window.
#include "screen/window/x_key_watch.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace screen::window {
namespace {
// Kept apart from X keycodes, which are below 256.
constexpr int keysym_identity = 0x40000;
}  // namespace

XKeyWatch::~XKeyWatch() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

bool XKeyWatch::open() {
  display_ = XOpenDisplay(nullptr);
  return display_ != nullptr;
}

void XKeyWatch::watch(unsigned long window) {
  Bool supported = False;
  // Detectable auto-repeat makes a held key repeat only its press, so the router sees one release,
  // when the key is lifted.
  XkbSetDetectableAutoRepeat(display_, True, &supported);
  // StructureNotifyMask is what brings the window's DestroyNotify to this connection.
  XSelectInput(display_, window, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
  // Flushing sends the selection now, because this connection may not send another request until
  // the next poll.
  XFlush(display_);
}

void XKeyWatch::poll(KeyRouter& router) {
  // XPending returns without blocking, so a poll hands over only what is already queued and
  // returns at once when nothing is.
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    // DestroyNotify is recorded before the key-type check below, which would otherwise skip it.
    if (event.type == DestroyNotify) window_destroyed_ = true;
    if (event.type != KeyPress && event.type != KeyRelease) continue;
    const WatchedKey key =
        watched_key(XLookupKeysym(&event.xkey, 0), (event.xkey.state & ControlMask) != 0);
    if (event.type == KeyPress) {
      router.watched_down(key);
    } else {
      router.watched_up(key);
    }
  }
}

int XKeyWatch::physical_key(unsigned char value) const {
  const unsigned long keysym = character_keysym(value);
  const KeyCode keycode = XKeysymToKeycode(display_, keysym);
  // A keycode of 0 means no key in the map produces the keysym. In that case, for example, keysym
  // 0x61 gives 0x40061.
  return keycode != 0 ? keycode : keysym_identity + static_cast<int>(keysym);
}

}  // namespace screen::window
