#pragma once
// The countdown of the ten minutes, shown while a command is typed, and the
// time-out ending.
#include <cstdint>
#include <string>

#include "game/game.h"

namespace game {

// The time left in whole milliseconds: the deadline minus the time of day,
// in extended precision, with a day taken off when the day has turned since
// the deadline was set (the time left then exceeds the whole limit).
std::int64_t milliseconds_left(double deadline_time, double seconds_of_day, int time_limit_seconds);

// The 11 characters of the countdown for a time left, " ###:##.###".
std::string countdown_text(std::int64_t milliseconds_left);

// One edit pass's countdown: prints the time left at row 2, column 32 and,
// when none is left, ends the game with time_up.
void show_time_left(Game& game);

// The time-out ending: two lines on a cleared page, then the program end.
[[noreturn]] void time_up(Game& game);

}  // namespace game
