#include "screen/wake_word.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <ctime>

namespace screen {

std::uint32_t WakeWord::value() const { return Count(count_).load(std::memory_order_acquire); }

void WakeWord::advance() {
  Count(count_).fetch_add(1, std::memory_order_release);
  syscall(SYS_futex, &count_, FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

void WakeWord::sleep_while_unchanged(std::uint32_t seen, std::chrono::nanoseconds timeout) const {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout);
  const timespec relative{static_cast<std::time_t>(seconds.count()),
                          static_cast<long>((timeout - seconds).count())};
  // Returns on a wake, on the timeout, on a signal, or at once when the
  // count no longer holds seen; the callers look again in every case.
  syscall(SYS_futex, &count_, FUTEX_WAIT_PRIVATE, seen, &relative, nullptr, 0);
}

}  // namespace screen
