#pragma once
// The game's own line editor, timed: it shows the text typed so far after the
// prompt and the time left on row 2, one frame per pass, at most 30 passes a
// second.
#include <string>

#include "game/game.h"

namespace game {

// Reads one line from the key-event ring, starting where the cursor stands.
// Returns the typed text (A to Z and spaces, possibly empty) once Enter is
// taken, with automatic display on again; ends the program instead when the
// time runs out.
std::string read_command_line(Game& game);

}  // namespace game
