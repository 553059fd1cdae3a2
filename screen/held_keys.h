#pragma once
// The keys held down now, each with the code entered at its press, so that
// its release enters the same code. A key's keysym at release follows the
// modifiers then ('A' down, 'a' up when Shift is let go first; Ctrl+J is 13
// down, 'j' up when Ctrl is let go first), so it cannot be trusted.
// Supports: up to 16 keys held at once (the oldest is forgotten beyond).
// Does not support: a key identity other than one that is the same at the
// key's press and release (the X keycode).
#include <array>
#include <cstddef>
#include <optional>

namespace screen {

class HeldKeys {
 public:
  // A press of the physical key that entered code (0: entered nothing). A
  // repeat of a key already held keeps its one entry.
  void pressed(int physical_key, int code);
  // The code entered at the physical key's press, which is no longer held;
  // nothing when it was not held.
  std::optional<int> released(int physical_key);

 private:
  struct Held {
    int physical_key;  // the key's identity, whatever the modifiers
    int code;          // what its press entered
  };
  static constexpr std::size_t capacity = 16;

  std::array<Held, capacity> held_{};  // the oldest first
  std::size_t count_ = 0;              // entries of held_ in use
};

}  // namespace screen
