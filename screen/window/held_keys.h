#pragma once
// The keys held down now, each with the code entered at its press, so that
// its release enters the same code. freeglut works a key-up value out from
// the modifiers at release time ('A' down, 'a' up when Shift is let go
// first; Ctrl+A is 1 down, 97 up), so the value at release cannot be trusted.
// Supports: up to 16 keys held at once (the oldest is forgotten beyond).
// Does not support: telling apart two keys that freeglut reports alike.
#include <array>
#include <cstddef>
#include <optional>

namespace screen::window {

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

}  // namespace screen::window
