#pragma once
// The game state, shared by run_game and its routines for the whole run, and
// the runtime they all draw, read and wait through.
#include <array>
#include <string>
#include <string_view>

#include "screen/runtime.h"

namespace game {

inline constexpr int location_count = 9;

struct GameState {
  int location = 0;                  // 1 to 9 from start-up on
  int has_sword = 0;                 // 1 for the whole run
  int time_limit_minutes = 0;        // the minutes part of the time limit
  int time_limit_extra_seconds = 0;  // its seconds part
  int time_limit_seconds = 0;        // the whole limit in seconds
  double deadline_time = 0;          // time of day (s) when the time runs out; may pass 86,400
  std::array<std::string, location_count> exit_texts;  // 1-based through exit_text()
  std::string command_line;                            // the latest command, normalised
};

struct Game {
  screen::Runtime& runtime;
  GameState state;
};

// exit_texts(index) for index 1 to 9. Another index raises the runtime's
// error 9 and reads (or assigns) nothing.
std::string_view exit_text(Game& game, int index);
void set_exit_text(Game& game, int index, std::string_view text);

// The game thread's entry and the game's main routine; neither returns.
void run_game_thread(screen::Runtime& runtime);
void run_game(screen::Runtime& runtime);
// Start-up, the first part of run_game: the state's values, the page, the
// introduction, its key and the deadline.
void start_up(Game& game);
// The parts of start-up before the introduction and after its key: the
// state's starting values on a cleared light-grey-on-black page, and the
// deadline, the time limit from now.
void set_up_state_and_page(Game& game);
void start_countdown(Game& game);
// The turn loop's drawing: the page cleared, the turn screen and the
// location's description, leaving the cursor where the prompt goes.
void draw_turn(Game& game);

}  // namespace game
