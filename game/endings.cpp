/*
 * Prints either encounter ending as green on black on a cleared page, waits for a key and ends the
 * program; the two endings differ only in the rows they pass to end_in_green.
 */
#include "game/endings.h"

#include <span>

#include "game/checkpoint.h"
#include "game/key_waits.h"
#include "game/print_rows.h"

namespace game {
namespace {

constexpr int green = 2;
constexpr int black = 0;

// The colours stay green: the program end's prompt takes them too.
[[noreturn]] void end_in_green(Game& game, std::span<const std::string_view> rows) {
  screen::Runtime& runtime = game.runtime;
  runtime.set_text_colors(green, black);
  checkpoint(runtime);
  runtime.clear_screen();
  checkpoint(runtime);
  print_rows(game, rows);
  wait_for_key(game);
  runtime.end_program_after_key();
}

}  // namespace

void sword_ending(Game& game) { end_in_green(game, sword_ending_rows); }

void run_away_ending(Game& game) { end_in_green(game, run_away_ending_rows); }

}  // namespace game
