/*
 * Tests the rules in table order and stops at the first move: at location 7, north applies {7, 6}
 * and never reaches {6, 5}.
 */
#include "game/movement.h"

#include "game/checkpoint.h"

namespace game {

bool follow_movement_rules(Game& game, std::span<const MovementRule> rules) {
  for (const MovementRule& rule : rules) {
    const bool leads_from_here = game.state.location == rule.from;
    checkpoint(game.runtime);
    if (leads_from_here) {
      game.state.location = rule.to;
      checkpoint(game.runtime);
      return true;
    }
  }
  return false;
}

}  // namespace game
