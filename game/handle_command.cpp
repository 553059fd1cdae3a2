#include "game/handle_command.h"

#include "game/checkpoint.h"
#include "game/printing.h"
#include "game/read_command_line.h"

namespace game {

void handle_command(Game& game) {
  print_without_ending_line(game, "> ");
  game.state.command_line = read_command_line(game);
  checkpoint(game.screen);
}

}  // namespace game
