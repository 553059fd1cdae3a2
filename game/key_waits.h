#pragma once
// The two key-wait idioms on the character buffer. Both pass a checkpoint
// before each read, so a stop or a pause takes effect while they wait;
// neither touches the key-event ring.
#include "game/game.h"

namespace game {

// Takes keys from the character buffer until it is empty, discarding them.
void drain_character_buffer(Game& game);
// Takes keys until one is found (the oldest waiting one ends it at once).
void wait_for_key(Game& game);

}  // namespace game
