/*
 * Drains only after printing, so keys typed while the rows print cannot end the screen either.
 */
#include "game/object_screens.h"

#include "game/checkpoint.h"
#include "game/key_waits.h"
#include "game/print_rows.h"

namespace game {

void show_object_screen(Game& game, std::span<const std::string_view> rows) {
  game.runtime.clear_screen();
  checkpoint(game.runtime);
  print_rows(game, rows);
  drain_character_buffer(game);
  wait_for_key(game);
}

}  // namespace game
