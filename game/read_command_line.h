#pragma once
// The game's own line editor, timed: it shows the text typed so far after the
// prompt and the time left on row 2, one frame per pass, at most 30 passes a
// second.
#include <string>

#include "game/game.h"

namespace game {

// Where the editor found the cursor at entry: each pass prints the text from
// there.
struct PromptPosition {
  int row = 0;     // the prompt's row
  int column = 0;  // the first column after the prompt
};

// Reads one line from the key-event ring, starting where the cursor stands.
// Returns the typed text (A to Z and spaces, possibly empty) once Enter is
// taken, with automatic display on again; ends the program instead when the
// time runs out.
std::string read_command_line(Game& game);

// The editor's entry: notes where the cursor stands, saves the page to the
// spare page and discards everything that reached either key store before.
PromptPosition start_editing(Game& game);

// One edit pass: waits for its time slot, restores the page from the spare
// page, prints the typed text at the prompt, takes one ring entry into the
// text, shows the time left (ending the game when none is left) and presents
// the page as one frame. Returns the ring entry it took.
int run_edit_pass(Game& game, PromptPosition prompt, std::string& typed_text);

}  // namespace game
