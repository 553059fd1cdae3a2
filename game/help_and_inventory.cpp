#include "game/help_and_inventory.h"

#include "game/checkpoint.h"
#include "game/key_waits.h"
#include "game/print_rows.h"
#include "game/printing.h"

namespace game {

void show_help_screen(Game& game) {
  screen::Runtime& runtime = game.runtime;
  runtime.clear_screen();
  checkpoint(runtime);
  print_rows(game, help_rows);
  // The command's characters are still buffered here, so only a key pressed
  // from now on ends this wait; the drain then removes them and that key.
  runtime.wait_for_key_or_timeout();
  checkpoint(runtime);
  drain_character_buffer(game);
  wait_for_key(game);
}

void show_inventory_screen(Game& game) {
  screen::Runtime& runtime = game.runtime;
  runtime.clear_screen();
  checkpoint(runtime);
  print_line(game, inventory_heading);
  print_empty_line(game);
  if (game.state.has_sword == 1) print_line(game, inventory_sword_row);
  checkpoint(runtime);
  print_empty_line(game);
  print_line(game, press_any_key_row);
  drain_character_buffer(game);
  wait_for_key(game);
}

}  // namespace game
