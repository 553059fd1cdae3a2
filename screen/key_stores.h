#pragma once
// The two key stores. Each has exactly one writer thread (the window's key
// handlers) and one reader thread (the game), and neither takes a lock.
#include <array>
#include <atomic>
#include <cstdint>
#include <string>

namespace screen {

// Every key press (its code) and release (the negated code), 8192 entries.
// The writer never looks at the read side: when more than 8192 entries are
// unread, the reader sees it from the write count and skips to the oldest of
// the newest 8192. There are twice as many slots as entries held, so the slot
// of an entry still held is never being overwritten while it is read.
class KeyEventRing {
 public:
  static constexpr std::uint64_t capacity = 8192;

  void push(int code);  // writer thread only
  int pop();            // reader thread only: oldest entry, 0 when empty

 private:
  static constexpr std::uint64_t slot_count = 2 * capacity;
  std::array<std::atomic<int>, slot_count> slots_{};  // entry k in slot k % slot_count
  std::atomic<std::uint64_t> written_{0};             // entries ever pushed
  std::uint64_t read_ = 0;                            // entries consumed or skipped; reader only
};

// The character buffer: 15 keys, each one character or, for an extended
// key, 0 and the scan code. When full, a new key is dropped.
class BiosKeyBuffer {
 public:
  static constexpr std::uint32_t capacity = 15;

  // Writer thread only: a character, or the scan code << 8. False when the
  // buffer was full and the key was dropped.
  bool push(std::uint16_t key);
  std::string take();  // reader thread only: the key's text, "" when empty

 private:
  std::array<std::uint16_t, 16> slots_{};  // guarded by the two counts below
  std::atomic<std::uint32_t> written_{0};  // keys ever stored; writer only
  std::atomic<std::uint32_t> read_{0};     // keys ever taken; reader only
};

}  // namespace screen
