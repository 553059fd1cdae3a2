#pragma once
// Time for the game: the time of day on the millisecond grid, and the loop
// limiter's fixed schedule.
#include <chrono>
#include <cstdint>

namespace screen {

class Platform;

// The time of day is read from the wall clock once and then advanced by the
// monotonic clock, wrapping at midnight, so a wall clock that is set or jumps
// for daylight saving never shortens or ends a countdown.
class SecondsOfDayClock {
 public:
  explicit SecondsOfDayClock(Platform& platform);
  // Seconds since the day began, in whole milliseconds.
  double seconds_of_day();

 private:
  Platform& platform_;
  std::int64_t start_milliseconds_of_day_;    // wall clock at the first reading
  std::chrono::nanoseconds start_monotonic_;  // monotonic clock at that moment
};

// Holds a loop to a number of passes a second on a fixed schedule of due
// times. A pass that comes more than one period late starts the schedule
// again from now instead of running catch-up passes.
class LoopLimiter {
 public:
  // The time until the next pass is due, given the rate and the time now;
  // advances the schedule. Zero means the pass may run at once.
  std::chrono::nanoseconds next_pass(int passes_per_second, std::chrono::nanoseconds now);

 private:
  int rate_ = 0;                       // the rate the schedule was made for
  std::chrono::nanoseconds origin_{};  // due time of pass 0
  std::int64_t pass_ = -1;             // number of the last pass scheduled
};

}  // namespace screen
