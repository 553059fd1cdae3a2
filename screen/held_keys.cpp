// The table of held keys. Supports: 16 keys held at once, in press order.
// Does not support: more (the oldest is forgotten).
#include "screen/held_keys.h"

#include <algorithm>

namespace screen {

void HeldKeys::pressed(int physical_key, int code) {
  const auto end = held_.begin() + static_cast<std::ptrdiff_t>(count_);
  const auto found = std::find_if(
      held_.begin(), end, [&](const Held& held) { return held.physical_key == physical_key; });
  if (found != end) {
    found->code = code;
    return;
  }
  if (count_ == capacity) {
    std::shift_left(held_.begin(), held_.end(), 1);  // a lost release: forget the oldest
    --count_;
  }
  held_[count_++] = {physical_key, code};
}

std::optional<int> HeldKeys::released(int physical_key) {
  const auto end = held_.begin() + static_cast<std::ptrdiff_t>(count_);
  const auto found = std::find_if(
      held_.begin(), end, [&](const Held& held) { return held.physical_key == physical_key; });
  if (found == end) return std::nullopt;
  const int code = found->code;
  std::shift_left(found, end, 1);
  --count_;
  return code;
}

}  // namespace screen
