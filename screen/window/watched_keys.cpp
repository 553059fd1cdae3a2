// The lock keys, Pause and Break by keysym. Supports: the PC keyboard map
// (Break as Ctrl+Pause, or a key of its own). Does not support: other keys.
#include "screen/window/watched_keys.h"

#include <X11/keysym.h>

#include "screen/key_codes.h"

namespace screen::window {

WatchedKey watched_key(unsigned long keysym, bool ctrl_held) {
  using Kind = WatchedKey::Kind;
  switch (keysym) {
    case XK_Caps_Lock:
      return {Kind::lock, keys::caps_lock};
    case XK_Num_Lock:
      return {Kind::lock, keys::num_lock};
    case XK_Scroll_Lock:
      return {Kind::lock, keys::scroll_lock};
    // On PC keyboards Break is Ctrl+Pause: one key, told apart by Ctrl.
    case XK_Pause:
      return {ctrl_held ? Kind::stop : Kind::pause, 0};
    case XK_Break:
      return {Kind::stop, 0};
    default:
      return {};
  }
}

}  // namespace screen::window
