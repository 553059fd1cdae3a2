// The keyboard: the game's reads of the two key stores, and the input side
// that the window thread drives.
#include "screen/key_codes.h"
#include "screen/runtime.h"

namespace screen {
namespace {
// The slice of processor time a poll gives up, so that a waiting game costs
// almost nothing.
constexpr auto poll_yield = std::chrono::milliseconds(1);
}  // namespace

int Runtime::pop_key_event() { return key_event_ring_.pop(); }

std::string Runtime::take_buffered_key() {
  platform_.sleep_for(poll_yield);
  return bios_key_buffer_.take();
}

void Runtime::wait_for_key_or_timeout() {
  const auto presses_before = key_presses_.load(std::memory_order_acquire);
  while (key_presses_.load(std::memory_order_acquire) == presses_before) {
    serve_pause_and_stop();
    platform_.sleep_for(poll_yield);
  }
}

bool Runtime::key_pressed(int code) {
  if (paused_.load(std::memory_order_acquire)) {
    paused_.store(false, std::memory_order_release);  // the key that ends a pause is consumed
    return false;
  }
  key_event_ring_.push(code);
  if (keys::is_character(code) || keys::is_extended(code)) {
    bios_key_buffer_.push(static_cast<std::uint16_t>(code));
  }
  // Only after the key is stored, so a wait that ends finds it buffered.
  key_presses_.fetch_add(1, std::memory_order_release);
  return true;
}

void Runtime::key_released(int code) { key_event_ring_.push(-code); }

void Runtime::request_pause() {
  paused_.store(true, std::memory_order_release);
  attention_.store(true, std::memory_order_release);
}

void Runtime::request_stop() {
  stop_requested_.store(true, std::memory_order_release);
  attention_.store(true, std::memory_order_release);
}

}  // namespace screen
