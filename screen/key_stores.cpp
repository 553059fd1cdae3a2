#include "screen/key_stores.h"

namespace screen {

void KeyEventRing::push(int code) {
  const auto count = written_.load(std::memory_order_relaxed);
  // Release on the slot lets a reader that sees this value also see the
  // write count that announced the slot's reuse (see pop).
  slots_[count % slot_count].store(code, std::memory_order_release);
  written_.store(count + 1, std::memory_order_release);
}

int KeyEventRing::pop() {
  for (;;) {
    const auto written = written_.load(std::memory_order_acquire);
    if (written - read_ > capacity) read_ = written - capacity;  // the oldest are dropped
    if (read_ == written) return 0;
    const int code = slots_[read_ % slot_count].load(std::memory_order_acquire);
    // The writer starts on entry read_ + slot_count, the next to use this
    // slot, only after publishing that write count; having read that entry's
    // value would make the count visible here. Below it, the value is entry
    // read_ itself; otherwise the writer lapped the reader, so skip ahead.
    if (written_.load(std::memory_order_acquire) < read_ + slot_count) {
      ++read_;
      return code;
    }
  }
}

bool BiosKeyBuffer::push(std::uint16_t key) {
  const auto written = written_.load(std::memory_order_relaxed);
  if (written - read_.load(std::memory_order_acquire) == capacity) return false;
  slots_[written % slots_.size()] = key;
  written_.store(written + 1, std::memory_order_release);
  return true;
}

std::string BiosKeyBuffer::take() {
  const auto read = read_.load(std::memory_order_relaxed);
  if (read == written_.load(std::memory_order_acquire)) return {};
  const std::uint16_t key = slots_[read % slots_.size()];
  read_.store(read + 1, std::memory_order_release);
  if (key > 0xFF) return std::string{'\0', static_cast<char>(key >> 8)};
  return std::string(1, static_cast<char>(key));
}

}  // namespace screen
