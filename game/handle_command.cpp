#include "game/handle_command.h"

#include "game/checkpoint.h"
#include "game/command_table.h"
#include "game/endings.h"
#include "game/help_and_inventory.h"
#include "game/object_screens.h"
#include "game/printing.h"
#include "game/read_command_line.h"
#include "screen/text.h"

namespace game {
namespace {

// Upper-cases the line, then trims its end, then its start; the spaces
// inside it stay as typed.
void normalise_command_line(Game& game) {
  std::string& command_line = game.state.command_line;
  command_line = screen::uppercase_string(command_line);
  checkpoint(game.runtime);
  command_line = screen::trim_trailing_spaces(command_line);
  checkpoint(game.runtime);
  command_line = screen::trim_leading_spaces(command_line);
  checkpoint(game.runtime);
}

// True when the whole command line is one of the words.
bool matches(Game& game, Words words) {
  for (const std::string_view word : words) {
    const bool equal = screen::test_strings_equal(game.state.command_line, word);
    checkpoint(game.runtime);
    if (equal) return true;
  }
  return false;
}

bool at_encounter(Game& game) {
  const bool there = game.state.location == encounter_location;
  checkpoint(game.runtime);
  return there;
}

bool carries_sword(Game& game) {
  const bool carried = game.state.has_sword == 1;
  checkpoint(game.runtime);
  return carried;
}

}  // namespace

void handle_command(Game& game) {
  print_without_ending_line(game, prompt);
  game.state.command_line = read_command_line(game);
  checkpoint(game.runtime);
  normalise_command_line(game);

  if (matches(game, quit_words)) game.runtime.end_program_after_key();
  if (matches(game, help_words)) show_help_screen(game);
  if (matches(game, inventory_words)) show_inventory_screen(game);
  // A move ends the command: the rules of later directions never see the
  // new location.
  for (const DirectionBlock& block : direction_blocks) {
    if (matches(game, block.words) && follow_movement_rules(game, block.rules)) return;
  }
  if (matches(game, use_sword_words)) show_object_screen(game, clumsy_swing_rows);
  if (matches(game, examine_devil_words) && at_encounter(game)) {
    show_object_screen(game, creature_rows);
  }
  if (matches(game, examine_sword_words) && carries_sword(game)) {
    show_object_screen(game, sword_rows);
  }
  if (matches(game, use_sword_words) && carries_sword(game) && at_encounter(game)) {
    sword_ending(game);
  }
  if (matches(game, run_away_words) && at_encounter(game)) run_away_ending(game);
}

}  // namespace game
