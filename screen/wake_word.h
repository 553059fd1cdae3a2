#pragma once
// A count that the input side advances whenever the game thread has
// something new to look at (a key press, a pause, a stop), and that the game
// thread sleeps on until it changes. No lock: the sleep is a Linux futex wait
// on the count's word, which the kernel checks against the value the sleeper
// saw, so an advance between that reading and the sleep is never missed.
#include <atomic>
#include <chrono>
#include <cstdint>

namespace screen {

class WakeWord {
 public:
  // The count now; the sleeper reads it before it looks for work.
  std::uint32_t value() const;
  // Advances the count and wakes every sleeper; any thread.
  void advance();
  // Sleeps until the count differs from seen or about timeout has passed;
  // returns at once if it differs already, and may return early.
  void sleep_while_unchanged(std::uint32_t seen, std::chrono::nanoseconds timeout) const;

 private:
  using Count = std::atomic_ref<std::uint32_t>;
  // Only ever accessed through Count, so the futex can be given its address.
  alignas(Count::required_alignment) mutable std::uint32_t count_ = 0;
};

}  // namespace screen
