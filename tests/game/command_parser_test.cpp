// The command parser: normalisation, whole-line comparison, and the help and
// inventory screens, played through the whole game.
#include <gtest/gtest.h>

#include "game/game.h"
#include "screen/text.h"
#include "tests/support/pages.h"
#include "tests/support/player.h"
#include "tests/support/simulated_machine.h"

namespace {

using namespace std::chrono_literals;
using sim::Player;
using sim::SimulatedMachine;

// The expected help page, compared cell for cell, so its odd spacing in row 3 ("EAST ,SOUTH") must
// match what the game prints exactly.
const std::string help_page = sim::page_text({
    {1, "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME..."},
    {3, "NORTH, EAST ,SOUTH, AND WEST - MOVE TO AN AVAILABLE LOCATION"},
    {4, "EXAMINE (OBJECT)             - EXAMINE AN OBJECT"},
    {5, "USE (OBJECT)                 - USE AN OBJECT"},
    {6, "TAKE (OBJECT)                - TAKE OR MOVE AN OBJECT"},
    {7, "INVENTORY                    - VIEW YOUR INVENTORY"},
    {8, "DRINK                        - DRINK BEER"},
    {9, "UNLOCK                       - UNLOCK DOOR"},
    {10, "HELP                         - VIEW THIS SCREEN"},
    {11, "END                          - END GAME"},
    {13, "PRESS ANY KEY..."},
});

const std::string inventory_page = sim::page_text({
    {1, "INVENTORY..."},
    {3, "A rusted old iron sword."},
    {5, "PRESS ANY KEY..."},
});

// The run stops once the command is entered. The cursor ends on row 14, column 1, just below the
// "PRESS ANY KEY..." row.
TEST(HelpScreen, ShowsItsThirteenRowsCellForCellWithTheCursorBelowThem) {
  SimulatedMachine machine;
  Player player(machine);
  machine.stop_at(player.command("help"));
  const auto end = machine.run(game::run_game_thread);
  EXPECT_EQ(end.page.to_string(), help_page);
  EXPECT_TRUE(sim::all_cells_coloured(end.page, 7, 0));
  EXPECT_EQ(machine.runtime().get_cursor_row(), 14);
  EXPECT_EQ(machine.runtime().get_cursor_column(), 1);
}

// Each spelling, whether shortened, padded or in mixed case, must open help. The first key after
// it still shows the page, and only the second brings back a fresh turn at location 1.
TEST(HelpScreen, TakesTwoFreshKeyPressesWhateverWasTypedForTheCommand) {
  for (const std::string_view typed : {"help", "H", "  Help  ", "HELP"}) {
    SimulatedMachine machine;
    Player player(machine);
    const auto after_command = player.command(typed);
    const auto after_first_key = player.key();
    const auto after_second_key = player.key();
    machine.stop_at(player.next_input());
    machine.run(game::run_game_thread);
    EXPECT_EQ(sim::page_at(machine, after_command), help_page) << typed;
    EXPECT_EQ(sim::page_at(machine, after_first_key), help_page) << typed;
    EXPECT_TRUE(sim::shows_fresh_turn_at(machine, after_second_key, 1)) << typed;
  }
}

// All six spellings, including the abbreviations and a blank-padded one, must show the same page,
// and a single key returns to a fresh turn.
TEST(InventoryScreen, ShowsTheSwordCellForCellAndTakesOneFreshKeyPress) {
  for (const std::string_view typed : {"I", "INV", "ITEMS", "INVENTORY", "inventory", " i "}) {
    SimulatedMachine machine;
    Player player(machine);
    const auto after_command = player.command(typed);
    const auto after_key = player.key();
    machine.stop_at(player.next_input());
    machine.run(game::run_game_thread);
    const auto shown = machine.frame_at(after_command);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->to_string(), inventory_page) << typed;
    EXPECT_TRUE(sim::all_cells_coloured(*shown, 7, 0));
    EXPECT_TRUE(sim::shows_fresh_turn_at(machine, after_key, 1)) << typed;
  }
}

// Each case is a line that must not match a command as a whole, such as doubled inner blanks,
// extra or missing letters, a word with a wrong argument, or an empty line. The location is kept,
// the command row is cleared, and nothing is printed.
TEST(CommandParser, LinesThatAreNoWordOfABlockAsAWholeChangeNothingAndPrintNothing) {
  struct Case {
    int location;
    std::string_view typed;
  };
  std::vector<Case> cases = {
      {2, "GO  NORTH"},  {2, "NORTHEAST"},   {2, "GO N"},     {2, "N ORTH"},
      {1, "HELP ME"},    {1, "HELPS"},       {1, "QUIT NOW"}, {1, "QUI"},
      {1, "IN"},         {1, "EXAMINE"},     {1, "USE"},      {1, ""},
      {1, "     "},      {1, "TAKE SWORD"},  {1, "DRINK"},    {1, "DRINK BEER"},
      {1, "UNLOCK"},     {1, "UNLOCK DOOR"}, {1, "NORTH"},    {9, "RUN  AWAY"},
      {9, "USE  SWORD"}, {9, "EXAMINE"},     {9, "RUNAWAY"},  {9, "EXAMINE  DEVIL"},
  };
  // The encounter's commands typed at locations 1 to 8, away from location 9, must also change
  // nothing.
  for (int location = 1; location <= 8; ++location) {
    cases.push_back({location, "EXAMINE DEVIL"});
    cases.push_back({location, "run away"});
  }
  for (const Case c : cases) {
    SCOPED_TRACE(testing::Message() << "location " << c.location << ", typed '" << c.typed << "'");
    SimulatedMachine machine;
    Player player(machine);
    player.walk_to(c.location);
    // One millisecond before the command's first key, so frame_at gives the turn as it stood
    // before typing.
    const auto before = player.next_input() - 1ms;
    const auto after = player.command(c.typed);
    const auto stop = player.next_input();
    machine.stop_at(stop);
    const auto end = machine.run(game::run_game_thread);
    // Reaching the stop time shows that the line did not end the game.
    EXPECT_GE(end.time, stop) << "the game went on until the window closed";
    const auto turn_before = machine.frame_at(before);
    const auto turn_after = machine.frame_at(after);
    ASSERT_TRUE(turn_before && turn_after);
    EXPECT_EQ(sim::location_shown(*turn_after), c.location);
    EXPECT_EQ(sim::command_shown(*turn_after), "");
    // The countdown keeps falling between the two frames, so it is left out of the comparison.
    EXPECT_EQ(sim::without_countdown(*turn_after), sim::without_countdown(*turn_before));
    // Every frame shown while the line was typed and entered must keep the same location, so
    // nothing was printed over the turn.
    for (const auto& frame : machine.frames()) {
      if (frame.time > before && frame.time <= after) {
        EXPECT_EQ(sim::location_shown(frame.image), c.location) << "printed in between";
      }
    }
  }
}

}  // namespace
