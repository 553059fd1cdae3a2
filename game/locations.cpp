#include "game/locations.h"

#include "game/checkpoint.h"
#include "game/printing.h"

namespace game {

std::string_view exit_text(Game& game, int index) {
  if (!game.screen.check_subscript(index, 1, location_count)) return {};
  return game.state.exit_texts[static_cast<std::size_t>(index - 1)];
}

void set_exit_text(Game& game, int index, std::string_view text) {
  if (!game.screen.check_subscript(index, 1, location_count)) return;
  game.state.exit_texts[static_cast<std::size_t>(index - 1)] = text;
}

namespace {
void print_description(Game& game, const Description& description) {
  print_line(game, description.first_line);
  if (!description.second_line.empty()) print_line(game, description.second_line);
}
}  // namespace

void describe_location(Game& game) {
  // Every comparison is made on every call, in order, as each description
  // is a routine of its own that returns to the next comparison.
  for (int location = 1; location <= location_count; ++location) {
    if (game.state.location == location) {
      print_description(game, descriptions[static_cast<std::size_t>(location - 1)]);
    }
    checkpoint(game.screen);
  }
}

}  // namespace game
