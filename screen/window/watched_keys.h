#pragma once
// The keys that never reach freeglut, as the second X connection sees them.
// Supports: Caps Lock, Num Lock and Scroll Lock (entered as lock codes,
// press and release), Pause (holds the game), Ctrl+Pause and Break (stop).
// Does not support: any other key; those come through freeglut.
namespace screen::window {

struct WatchedKey {
  enum class Kind { other, lock, pause, stop };
  Kind kind = Kind::other;  // what the key does
  int code = 0;             // the lock code, for Kind::lock
};

// What the key with this keysym (at shift level 0) does; ctrl_held tells
// Ctrl+Pause from Pause.
WatchedKey watched_key(unsigned long keysym, bool ctrl_held);

}  // namespace screen::window
