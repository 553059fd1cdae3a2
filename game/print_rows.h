#pragma once
// Pages of fixed rows, as the help, inventory, object and ending screens
// show them: every row a line of its own, an empty row an empty line.
#include <span>
#include <string_view>

#include "game/game.h"

namespace game {

// Prints each row at the cursor as a line, an empty row as an empty line.
void print_rows(Game& game, std::span<const std::string_view> rows);

}  // namespace game
