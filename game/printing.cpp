/*
 * Each call passes its step on to every checkpoint it runs, so a print_line called without a step
 * reports its caller's source location, not a line in this file.
 */
#include "game/printing.h"

#include "game/checkpoint.h"
#include "screen/text.h"

namespace game {

void print_without_ending_line(Game& game, std::string_view text, Step step) {
  game.runtime.wrap_before_print(text);
  checkpoint(game.runtime, step);
  game.runtime.print_string(text, false);
  checkpoint(game.runtime, step);
}

void print_line(Game& game, std::string_view text, Step step) {
  print_without_ending_line(game, text, step);
  print_empty_line(game, step);
}

void print_empty_line(Game& game, Step step) {
  game.runtime.print_string(screen::empty_line_string, true);
  checkpoint(game.runtime, step);
}

}  // namespace game
