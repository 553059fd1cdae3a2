// The triple buffer's two hand-overs; see frame_exchange.h for what it supports.
#include "screen/frame_exchange.h"

namespace screen {

void FrameExchange::publish() {
  // Release: the pixels drawn reach the reader with the slot; acquire: the
  // slot the reader gave back is no longer read.
  back_ = middle_.exchange(back_ | unread_bit, std::memory_order_acq_rel) & slot_mask;
}

bool FrameExchange::take_newest() {
  if ((middle_.load(std::memory_order_relaxed) & unread_bit) == 0) return false;
  front_ = middle_.exchange(front_, std::memory_order_acq_rel) & slot_mask;
  return true;
}

}  // namespace screen
