/*
 * Tests the loop limiter's sleep schedule and the seconds-of-day clock. The limiter is fed given
 * times and returns how long to sleep, while the clock reads a simulated machine's wall clock that
 * the tests advance. The cases cover the first pass, a pass less than a period late, a pass more
 * than a period late, whole-millisecond truncation and the wrap at midnight.
 */
#include "screen/clock.h"

#include <gtest/gtest.h>

#include "tests/support/simulated_machine.h"

namespace {

using namespace std::chrono_literals;
using screen::LoopLimiter;
using std::chrono::nanoseconds;

// One thirtieth of a second, 33,333,333 ns after integer division drops the third of a nanosecond.
constexpr nanoseconds period = nanoseconds(1'000'000'000) / 30;

TEST(LoopLimiter, FirstPassRunsAtOnceAndLaterPassesKeepAFixedSchedule) {
  LoopLimiter limiter;
  const nanoseconds start = 5s;
  EXPECT_EQ(limiter.next_pass(30, start), 0ns);
  // A pass that took 10 ms sleeps only the rest of its period.
  EXPECT_EQ(limiter.next_pass(30, start + 10ms), period - 10ms);
  // Due times are counted from the start, so 30 passes span exactly a second.
  nanoseconds now = start + period;
  for (int pass = 2; pass <= 30; ++pass) now += limiter.next_pass(30, now);
  EXPECT_EQ(now, start + 1s);
}

TEST(LoopLimiter, PassLessThanAPeriodLateRunsAtOnceAndKeepsTheSchedule) {
  LoopLimiter limiter;
  limiter.next_pass(30, 0ns);
  // 20 ms late, less than one period, the pass runs at once. The next call at the same time then
  // sleeps to the unchanged second due time, 2 * period.
  EXPECT_EQ(limiter.next_pass(30, period + 20ms), 0ns);
  EXPECT_EQ(limiter.next_pass(30, period + 20ms), 2 * period - (period + 20ms));
}

TEST(LoopLimiter, PassMoreThanAPeriodLateRestartsTheScheduleFromNow) {
  LoopLimiter limiter;
  limiter.next_pass(30, 0ns);
  // More than two periods after the first pass, so the schedule is behind by more than a period.
  const nanoseconds late = period + period + 1ms;
  EXPECT_EQ(limiter.next_pass(30, late), 0ns) << "no catch-up passes";
  // After the restart, the next pass is due one period after the late pass.
  EXPECT_EQ(limiter.next_pass(30, late), period);
}

TEST(SecondsOfDayClock, CountsWholeMillisecondsFromTheWallClockAndWrapsAtMidnight) {
  sim::SimulatedMachine machine(sim::time_of_day(23, 59, 59, 500));
  screen::SecondsOfDayClock clock(machine);
  // 23:59:59.500 is 86399.5 s.
  EXPECT_DOUBLE_EQ(clock.seconds_of_day(), 86399.5);
  machine.sleep_for(1999us);
  // 1999 µs advances the clock by only 1 ms, because the clock drops the part below a whole
  // millisecond.
  EXPECT_DOUBLE_EQ(clock.seconds_of_day(), 86399.501) << "whole milliseconds only";
  machine.sleep_for(700ms);
  // 0.5 s plus 701.999 ms reaches 86400.201999. After dropping the microseconds and wrapping at
  // 86400, that leaves 0.201.
  EXPECT_DOUBLE_EQ(clock.seconds_of_day(), 0.201);
}

}  // namespace
