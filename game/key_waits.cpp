/*
 * The drain stops at the first empty read; the wait stops at the first read that returns a key,
 * and that key is discarded.
 */
#include "game/key_waits.h"

#include "game/checkpoint.h"

namespace game {

void drain_character_buffer(Game& game) {
  do {
    checkpoint(game.runtime);
  } while (!game.runtime.take_buffered_key().empty());
}

void wait_for_key(Game& game) {
  do {
    checkpoint(game.runtime);
  } while (game.runtime.take_buffered_key().empty());
}

}  // namespace game
