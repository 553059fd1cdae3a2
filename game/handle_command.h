#pragma once
#include "game/game.h"

namespace game {

// One turn's command: prints the prompt, reads a line with the timed editor,
// normalises it into command_line and runs it against the command table.
// Returns to the turn loop, except after a quit, the two encounter endings
// and the time-out, which end the program.
void handle_command(Game& game);

}  // namespace game
