// The keyboard: the game's reads of the two key stores, and the input side
// that the window thread drives.
#include <algorithm>

#include "screen/key_codes.h"
#include "screen/runtime.h"

namespace screen {
namespace {
// The game polls the character buffer in loops of takes. A take that finds
// keys returns at once, and so does one that may belong to a drain or to the
// editor's flush: even a yield of the processor costs a time slice when
// other processes wait for one, which over a full ring's flush (16,384
// takes) added up to tens of milliseconds. A drain stops at its first empty
// take and the editor's flush pops a ring entry after at most two, so a take
// that follows this many empty ones, with no other call between them, serves
// a wait for a key, and it gives up the processor until input wakes it.
constexpr int empty_takes_before_sleep = 2;
}  // namespace

int Runtime::pop_key_event() {
  end_run_of_takes();
  return key_event_ring_.pop();
}

std::string Runtime::take_buffered_key() {
  if (empty_takes_in_a_row_ == empty_takes_before_sleep) sleep_until_woken(wake_seen_);
  // Read before the buffer, so that a key stored after this take's look
  // changes the word and the next take's sleep returns at once.
  wake_seen_ = game_wake_.value();
  std::string key = bios_key_buffer_.take();
  empty_takes_in_a_row_ =
      key.empty() ? std::min(empty_takes_in_a_row_ + 1, empty_takes_before_sleep) : 0;
  return key;
}

void Runtime::wait_for_key_or_timeout() {
  end_run_of_takes();
  const auto presses_before = key_presses_.load(std::memory_order_acquire);
  wait_until([&] { return key_presses_.load(std::memory_order_acquire) != presses_before; });
}

bool Runtime::key_pressed(int code) {
  if (paused_.load(std::memory_order_acquire)) {
    paused_.store(false, std::memory_order_release);  // the key that ends a pause is consumed
    game_wake_.advance();
    return false;
  }
  key_event_ring_.push(code);
  if (keys::is_character(code) || keys::is_extended(code)) {
    bios_key_buffer_.push(static_cast<std::uint16_t>(code));
  }
  // Only after the key is stored, so a wait that ends finds it buffered.
  key_presses_.fetch_add(1, std::memory_order_release);
  game_wake_.advance();
  return true;
}

void Runtime::key_released(int code) { key_event_ring_.push(-code); }

// The flag is set before the wake, so a woken wait finds it at its checkpoint.
void Runtime::request_pause() {
  paused_.store(true, std::memory_order_release);
  call_attention();
  game_wake_.advance();
}

void Runtime::request_stop() {
  stop_requested_.store(true, std::memory_order_release);
  call_attention();
  game_wake_.advance();
}

}  // namespace screen
