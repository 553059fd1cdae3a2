/*
 * The time of day is the wall reading at construction plus the monotonic time since then; the
 * limiter counts due times from an origin by pass number.
 */
#include "screen/clock.h"

#include "screen/platform.h"

namespace screen {
namespace {
constexpr std::int64_t milliseconds_per_day = 86'400'000;
}

SecondsOfDayClock::SecondsOfDayClock(Platform& platform)
    : platform_(platform),
      start_milliseconds_of_day_(platform.wall_milliseconds_of_day()),
      start_monotonic_(platform.monotonic_time()) {}

double SecondsOfDayClock::seconds_of_day() {
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      platform_.monotonic_time() - start_monotonic_);
  const std::int64_t milliseconds =
      (start_milliseconds_of_day_ + elapsed.count()) % milliseconds_per_day;
  return static_cast<double>(milliseconds) / 1000.0;
}

std::chrono::nanoseconds LoopLimiter::next_pass(int passes_per_second,
                                                std::chrono::nanoseconds now) {
  using std::chrono::nanoseconds;
  const auto due_of = [&](std::int64_t pass) {
    // Whole nanoseconds from the origin, so the schedule never drifts.
    return origin_ + nanoseconds(pass * 1'000'000'000 / rate_);
  };
  // The first call, with pass_ at -1, or a new rate restarts the schedule and lets the pass run at
  // once.
  if (passes_per_second != rate_ || pass_ < 0) {
    rate_ = passes_per_second;
    origin_ = now;
    pass_ = 0;
    return nanoseconds::zero();
  }
  const auto due = due_of(pass_ + 1);
  // At 30 passes a second, the integer division makes periods of 33,333,333 or 33,333,334 ns.
  const auto period = due_of(pass_ + 2) - due;
  if (now - due > period) {
    origin_ = now;
    pass_ = 0;
    return nanoseconds::zero();
  }
  ++pass_;
  return due > now ? due - now : nanoseconds::zero();
}

}  // namespace screen
