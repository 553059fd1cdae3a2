// The keyboard: the game's reads of the two key stores, and the input side
// that the window thread drives.
#include <algorithm>

#include "screen/key_codes.h"
#include "screen/runtime.h"

namespace screen {
namespace {
// The game polls the character buffer in loops of takes. While the stores
// hold keys or ring entries, a take returns at once: even a yield of the
// processor costs a time slice when other processes wait for one, which
// over a full ring's flush (16,384 takes) added up to tens of milliseconds.
// Once this many takes in a row have found nothing, with no ring entry
// popped meanwhile, the game is waiting, and a take gives up the processor
// until input wakes it. The editor's flush never runs more than four empty
// takes between ring entries (its last cycle after one that popped an
// entry), so it never sleeps.
constexpr int empty_takes_before_sleep = 8;
}  // namespace

int Runtime::pop_key_event() {
  const int code = key_event_ring_.pop();
  if (code != 0) empty_takes_ = 0;
  return code;
}

std::string Runtime::take_buffered_key() {
  if (empty_takes_ == empty_takes_before_sleep) sleep_until_input(wake_seen_);
  // Read before the buffer, so that a key stored after this take's look
  // changes the word and the next take's sleep returns at once.
  wake_seen_ = input_wake_.value();
  std::string key = bios_key_buffer_.take();
  empty_takes_ = key.empty() ? std::min(empty_takes_ + 1, empty_takes_before_sleep) : 0;
  return key;
}

void Runtime::wait_for_key_or_timeout() {
  const auto presses_before = key_presses_.load(std::memory_order_acquire);
  for (;;) {
    const auto seen = input_wake_.value();
    serve_pause_and_stop();
    if (key_presses_.load(std::memory_order_acquire) != presses_before) return;
    sleep_until_input(seen);
  }
}

bool Runtime::key_pressed(int code) {
  if (paused_.load(std::memory_order_acquire)) {
    paused_.store(false, std::memory_order_release);  // the key that ends a pause is consumed
    input_wake_.advance();
    return false;
  }
  key_event_ring_.push(code);
  if (keys::is_character(code) || keys::is_extended(code)) {
    bios_key_buffer_.push(static_cast<std::uint16_t>(code));
  }
  // Only after the key is stored, so a wait that ends finds it buffered.
  key_presses_.fetch_add(1, std::memory_order_release);
  input_wake_.advance();
  return true;
}

void Runtime::key_released(int code) { key_event_ring_.push(-code); }

// The flag is set before the wake, so a woken wait finds it at its checkpoint.
void Runtime::request_pause() {
  paused_.store(true, std::memory_order_release);
  call_attention();
  input_wake_.advance();
}

void Runtime::request_stop() {
  stop_requested_.store(true, std::memory_order_release);
  call_attention();
  input_wake_.advance();
}

}  // namespace screen
