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

[[noreturn]] void run_turns(Game& game) {
  for (;;) {
    checkpoint(game.screen);
    game.screen.clear_screen();
    checkpoint(game.screen);
    draw_turn_screen(game);
    describe_location(game);
    checkpoint(game.screen);
    handle_command(game);
    checkpoint(game.screen);
  }
}

}  // namespace

void run_game_thread(screen::Runtime& screen) { run_game(screen); }

void run_game(screen::Runtime& screen) {
  Game game{screen, GameState{}};
  start_up(game);
  run_turns(game);
}

void start_up(Game& game) {
  screen::Runtime& screen = game.screen;
  GameState& state = game.state;
  state.location = 1;
  checkpoint(screen);
  state.has_sword = 1;
  checkpoint(screen);
  screen.set_screen_mode(screen_mode_640x480);
  checkpoint(screen);
  screen.set_text_colors(light_grey, black);
  checkpoint(screen);
  screen.clear_screen();
  checkpoint(screen);
  state.time_limit_minutes = 10;
  checkpoint(screen);
  state.time_limit_extra_seconds = 0;
  checkpoint(screen);
  state.time_limit_seconds = state.time_limit_minutes * 60 + state.time_limit_extra_seconds;
  checkpoint(screen);
  for (int index = 1; index <= location_count; ++index) {
    set_exit_text(game, index, exit_text_table[static_cast<std::size_t>(index - 1)]);
    checkpoint(screen);
  }
  print_introduction(game);
  wait_for_key(game);
  state.deadline_time = screen.read_seconds_of_day(millisecond_accuracy) + state.time_limit_seconds;
  checkpoint(screen);
}

}  // namespace game
