// The game's main routine: start-up, the introduction and the turn loop.
#include "game/checkpoint.h"
#include "game/handle_command.h"
#include "game/key_waits.h"
#include "game/locations.h"
#include "game/printing.h"
#include "game/turn_screen.h"

namespace game {
namespace {

constexpr int screen_mode_640x480 = 12;
constexpr int light_grey = 7;
constexpr int black = 0;
constexpr double millisecond_accuracy = 0.001;

void print_introduction(Game& game) {
  print_empty_line(game);
  print_empty_line(game);
  print_line(game, "A night you'll never forget, a world lost in darkness, on the brink of life");
  print_line(game,
             "and death. Where madness is the only that keeps one from falling into the void");
  print_line(game, "of darkness.");
  print_empty_line(game);
}

// Has no exit of its own; the program ends when a call inside it stops the game thread.
[[noreturn]] void run_turns(Game& game) {
  for (;;) {
    checkpoint(game.runtime);
    draw_turn(game);
    handle_command(game);
    checkpoint(game.runtime);
  }
}

}  // namespace

// draw_turn_screen needs a cleared page with the cursor at row 1, column 1; it leaves the cursor
// at row 20, where the description is printed.
void draw_turn(Game& game) {
  game.runtime.clear_screen();
  checkpoint(game.runtime);
  draw_turn_screen(game);
  describe_location(game);
  checkpoint(game.runtime);
}

void run_game_thread(screen::Runtime& runtime) { run_game(runtime); }

void run_game(screen::Runtime& runtime) {
  // The state starts value-initialised; start_up gives it the location, the sword, the time limit
  // and the exit texts before the first turn.
  Game game{runtime, GameState{}};
  start_up(game);
  run_turns(game);
}

void start_up(Game& game) {
  set_up_state_and_page(game);
  print_introduction(game);
  // The countdown starts only after this key, so reading the introduction costs no time; with no
  // drain first, a key already buffered ends the wait at once.
  wait_for_key(game);
  start_countdown(game);
}

void set_up_state_and_page(Game& game) {
  screen::Runtime& runtime = game.runtime;
  GameState& state = game.state;
  state.location = 1;
  checkpoint(runtime);
  state.has_sword = 1;
  checkpoint(runtime);
  runtime.set_screen_mode(screen_mode_640x480);
  checkpoint(runtime);
  runtime.set_text_colors(light_grey, black);
  checkpoint(runtime);
  runtime.clear_screen();
  checkpoint(runtime);
  state.time_limit_minutes = 10;
  checkpoint(runtime);
  state.time_limit_extra_seconds = 0;
  checkpoint(runtime);
  // 10 minutes and 0 extra seconds give 600 seconds.
  state.time_limit_seconds = state.time_limit_minutes * 60 + state.time_limit_extra_seconds;
  checkpoint(runtime);
  for (int index = 1; index <= location_count; ++index) {
    set_exit_text(game, index, exit_text_table[static_cast<std::size_t>(index - 1)]);
    checkpoint(runtime);
  }
}

void start_countdown(Game& game) {
  // The deadline is a seconds-of-day value: a reading of 3600.25 with the 600-second limit gives
  // 4200.25.
  game.state.deadline_time =
      game.runtime.read_seconds_of_day(millisecond_accuracy) + game.state.time_limit_seconds;
  checkpoint(game.runtime);
}

}  // namespace game
