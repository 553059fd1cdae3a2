#include "game/locations.h"

#include "game/checkpoint.h"
#include "game/printing.h"

namespace game {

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
    checkpoint(game.runtime);
  }
}

}  // namespace game
