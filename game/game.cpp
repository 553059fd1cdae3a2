// The game state's accessors.
#include "game/game.h"

namespace game {

std::string_view exit_text(Game& game, int index) {
  // An index outside 1 to 9 fails the check and yields an empty view; the array is 0-based, so
  // index 1 reads element 0.
  if (!game.runtime.check_subscript(index, 1, location_count)) return {};
  return game.state.exit_texts[static_cast<std::size_t>(index - 1)];
}

void set_exit_text(Game& game, int index, std::string_view text) {
  // Out of range, the assignment is skipped.
  if (!game.runtime.check_subscript(index, 1, location_count)) return;
  game.state.exit_texts[static_cast<std::size_t>(index - 1)] = text;
}

}  // namespace game
