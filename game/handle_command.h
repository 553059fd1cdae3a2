#pragma once
#include "game/game.h"

namespace game {

// Prints the prompt, reads one command and carries it out. Returns to the
// turn loop unless the command ends the program.
void handle_command(Game& game);

}  // namespace game
