/*
 * Prints rows 1 to 19 top-down: thirteen title rows, three compass rows whose letters come from
 * substring tests on the location's exit text, and three hint rows.
 */
#include "game/turn_screen.h"

#include "game/checkpoint.h"
#include "game/printing.h"
#include "screen/text.h"

namespace game {
namespace {

constexpr int spaces_in_title_rows = 74;
constexpr int spaces_before_compass = 38;

// Looks the current location's exit text up afresh for each test.
bool exit_leads(Game& game, std::string_view direction) {
  // A non-zero position counts as found: at location 2, "NORTH OR WEST" shows N and W and leaves E
  // and S blank.
  const bool found = screen::find_substring(exit_text(game, game.state.location), direction) != 0;
  checkpoint(game.runtime);
  return found;
}

}  // namespace

void draw_turn_screen(Game& game) {
  const std::string row_of_spaces = screen::make_space_string(spaces_in_title_rows);
  print_empty_line(game);
  print_empty_line(game);
  print_line(game, row_of_spaces);
  print_line(game, row_of_spaces);
  print_line(game, row_of_spaces);
  print_line(game, title_line);
  print_line(game, row_of_spaces);
  print_line(game, credit_row);
  print_line(game, row_of_spaces);
  print_line(game, author_row);
  print_line(game, "");
  print_line(game, notice_row);
  print_line(game, "");

  // 38 spaces put N in column 39, above the plus sign of the middle row: 36 bar columns, W at 37,
  // " + " at 38 to 40.
  print_without_ending_line(game, screen::make_space_string(spaces_before_compass));
  if (exit_leads(game, "NORTH")) {
    print_line(game, "N");
  } else {
    // With no exit, the padded line still ends here, which keeps the count at nineteen rows.
    print_empty_line(game);
  }
  print_without_ending_line(game, left_bar);
  print_without_ending_line(game, exit_leads(game, "WEST") ? "W" : " ");
  print_without_ending_line(game, compass_centre);
  print_without_ending_line(game, exit_leads(game, "EAST") ? "E" : " ");
  print_line(game, right_bar);  // ends in column 80: held there until its line end
  print_without_ending_line(game, screen::make_space_string(spaces_before_compass));
  if (exit_leads(game, "SOUTH")) {
    print_line(game, "S");
  } else {
    print_empty_line(game);
  }

  print_empty_line(game);
  print_line(game, hint);
  print_empty_line(game);
}

}  // namespace game

// These fix the widths the layout counts on: 74-column rows like the spacer rows, and bars of 36
// and 39 that bring the middle row to 80 columns.
static_assert(game::title_line.size() == 74 &&
              game::title_line.substr(29, 18) == "Sombrelkastevionar");
static_assert(game::credit_row.size() == 74 && game::credit_row.find_first_not_of(' ') == 33);
static_assert(game::author_row.size() == 44 && game::author_row.find_first_not_of(' ') == 33);
static_assert(game::notice_row.size() == 47 && game::notice_row.find_first_not_of(' ') == 29);
static_assert(game::left_bar.size() == 36 && game::right_bar.size() == 39);
