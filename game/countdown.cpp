/*
 * Works out and prints the countdown for one edit pass. milliseconds_left sets the deadline
 * against the time of day read to the millisecond, and countdown_text formats the minutes and the
 * seconds through one template. show_time_left prints the result at a fixed cell, with a
 * checkpoint after each step, and hands over to time_up once nothing is left.
 */
#include "game/countdown.h"

#include <cmath>

#include "game/checkpoint.h"
#include "game/printing.h"
#include "screen/format_template.h"

namespace game {
namespace {

constexpr const char* countdown_template = " ###:##.###";
constexpr int countdown_row = 2;
constexpr int countdown_column = 32;
constexpr std::int64_t milliseconds_per_day = 86'400'000;

}  // namespace

std::int64_t milliseconds_left(double deadline_time, double seconds_of_day,
                               int time_limit_seconds) {
  // Both times lie on the millisecond grid; rounding the extended-precision
  // difference to it makes whole minutes and the full limit exact.
  const long double seconds_left = static_cast<long double>(deadline_time) - seconds_of_day;
  std::int64_t left = std::llround(seconds_left * 1000.0L);
  // When the day has turned since the deadline was set, the difference exceeds the limit: deadline
  // 86,430 s at 10 s past midnight gives 86,420,000 ms, above a 600 s limit, so a day comes off,
  // leaving 20,000 ms.
  if (left > std::int64_t{time_limit_seconds} * 1000) left -= milliseconds_per_day;
  return left;
}

std::string countdown_text(std::int64_t milliseconds_left) {
  const long double seconds_left = static_cast<long double>(milliseconds_left) / 1000.0L;
  // Minutes are truncated toward zero and seconds are the remainder: 125,500 ms gives 2 and 5.5,
  // and -1,500 ms gives 0 and -1.5.
  const auto minutes_shown = static_cast<float>(std::trunc(seconds_left / 60));
  const auto seconds_shown = static_cast<float>(seconds_left - 60.0L * minutes_shown);
  std::string collected;
  // The position that the minutes call returns is where the seconds call starts in the same
  // template.
  const int seconds_field =
      screen::format_single_by_template(countdown_template, minutes_shown, 0, collected);
  screen::format_single_by_template(countdown_template, seconds_shown, seconds_field, collected);
  return collected;
}

void show_time_left(Game& game) {
  screen::Runtime& runtime = game.runtime;
  const std::int64_t left = milliseconds_left(
      game.state.deadline_time, runtime.read_seconds_of_day(0.001), game.state.time_limit_seconds);
  checkpoint(runtime);
  runtime.set_cursor_position(countdown_row, countdown_column);
  checkpoint(runtime);
  const std::string countdown = countdown_text(left);
  checkpoint(runtime);
  runtime.print_string(countdown, true);
  checkpoint(runtime);
  // The test comes after printing, so a zero or negative time is drawn before time_up clears the
  // page.
  if (left <= 0) time_up(game);
}

void time_up(Game& game) {
  screen::Runtime& runtime = game.runtime;
  runtime.clear_screen();
  checkpoint(runtime);
  print_line(game, "You awaken to find yourself laying in bed. It was all but a dream,");
  print_line(game, "that leaves you joyful, and you enjoy the rest of your time on Earth.");
  // Presented explicitly, so the two lines are on screen before the program end waits.
  runtime.present_frame_manually();
  checkpoint(runtime);
  runtime.end_program_after_key();
}

}  // namespace game
