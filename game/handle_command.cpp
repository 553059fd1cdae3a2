#include "game/handle_command.h"

#include "game/key_waits.h"
#include "game/printing.h"

namespace game {

void handle_command(Game& game) {
  print_without_ending_line(game, "> ");
  wait_for_key(game);
}

}  // namespace game
