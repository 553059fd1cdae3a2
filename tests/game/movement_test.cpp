// Movement along the road: every location and direction, the walks to the
// encounter and back, and the forms a direction can be typed in.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/game.h"
#include "tests/support/player.h"
#include "tests/support/simulated_machine.h"

namespace {

using namespace std::chrono_literals;
using sim::Player;
using sim::SimulatedMachine;

// The enumerators index both the table's columns and the rows of direction_words, so their order
// must stay north, east, south, west to match the table's column headings.
enum Direction { north, east, south, west };

// The new location by location (rows 1 to 9) and direction; 0 where the
// direction is blocked.
constexpr std::array<std::array<int, 4>, 9> movement_table = {{
    // NORTH EAST SOUTH WEST
    {0, 2, 0, 0},
    {3, 0, 0, 1},
    {0, 4, 2, 0},
    {0, 0, 5, 3},
    {4, 0, 6, 0},
    {5, 0, 7, 0},
    {6, 0, 0, 8},
    {0, 7, 9, 0},
    {8, 0, 0, 0},
}};

// Counts the open moves, the non-zero cells, and is constexpr so that the static_assert below can
// check the table when the test is built.
constexpr int moves_in(const std::array<std::array<int, 4>, 9>& table) {
  int moves = 0;
  for (const auto& row : table) {
    for (const int target : row) moves += target != 0 ? 1 : 0;
  }
  return moves;
}
// The table has 9 locations times 4 directions, 36 pairs, so 16 moves leave 20 blocked pairs; any
// change to the table fails the build until this count is changed with it.
static_assert(moves_in(movement_table) == 16, "16 moves (8 on, 8 back) and 20 blocked pairs");

// Each direction's row holds three forms of the command, and the column index is the form that the
// walk test types.
constexpr std::array<std::array<std::string_view, 3>, 4> direction_words = {{
    {"GO NORTH", "NORTH", "N"},
    {"GO EAST", "EAST", "E"},
    {"GO SOUTH", "SOUTH", "S"},
    {"GO WEST", "WEST", "W"},
}};

// The two times frame_at looks up for one command.
struct Step {
  std::chrono::milliseconds before;  // the turn on which the command is typed
  std::chrono::milliseconds after;   // the turn that follows it
};

TEST(Movement, EveryWordOfEveryDirectionMovesByTheTableOrLeavesTheTurnAsItWas) {
  for (int location = 1; location <= 9; ++location) {
    for (const Direction direction : {north, east, south, west}) {
      for (const std::string_view word : direction_words[direction]) {
        SCOPED_TRACE(testing::Message() << "location " << location << ", " << word);
        SimulatedMachine machine;
        Player player(machine);
        player.walk_to(location);
        // Braced initializers run left to right, so next_input() is read before command() types
        // the word; 1 ms before that input, the frame still shows the turn the player walked to.
        const Step step{player.next_input() - 1ms, player.command(word)};
        // Stopping at the input after the command ends the run just after the resulting turn is
        // shown.
        machine.stop_at(player.next_input());
        machine.run(game::run_game_thread);
        const auto turn_before = machine.frame_at(step.before);
        const auto turn_after = machine.frame_at(step.after);
        ASSERT_TRUE(turn_before && turn_after);
        ASSERT_EQ(sim::location_shown(*turn_before), location) << "the walk there";
        // Locations are 1-based, so location 2 reads row 1; going north from there gives 3.
        const int target = movement_table[static_cast<std::size_t>(location - 1)][direction];
        // A blocked direction keeps the location; from location 1, north reads 0, so 1 is
        // expected.
        EXPECT_EQ(sim::location_shown(*turn_after), target != 0 ? target : location);
        EXPECT_EQ(sim::command_shown(*turn_after), "");
        if (target == 0) {
          // Apart from its countdown, a blocked move redraws the same page, and no frame between
          // the two turns shows another location.
          EXPECT_EQ(sim::without_countdown(*turn_after), sim::without_countdown(*turn_before));
          for (const auto& frame : machine.frames()) {
            if (frame.time > step.before && frame.time <= step.after) {
              EXPECT_EQ(sim::location_shown(frame.image), location) << "printed in between";
            }
          }
        }
      }
    }
  }
}

TEST(Movement, EightCommandsWalkFromOneToNineAndEightMoreBackInEveryForm) {
  // Starting from location 1, east gives 2, north 3, east 4, then south three times reaches 7,
  // west 8 and south 9; the second eight directions retrace the road back to 1, as
  // locations_passed lists.
  constexpr std::array<Direction, 16> road = {east,  north, east,  south, south, south,
                                              west,  south, north, east,  north, north,
                                              north, west,  south, west};
  constexpr std::array<int, 16> locations_passed = {2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  for (std::size_t form = 0; form < 3; ++form) {
    SimulatedMachine machine;
    Player player(machine);
    std::vector<std::chrono::milliseconds> after_each;
    for (const Direction direction : road) {
      // All 16 commands are queued before the run starts, and each call returns the time of the
      // turn that follows it.
      after_each.push_back(player.command(direction_words[direction][form]));
    }
    machine.stop_at(player.next_input());
    machine.run(game::run_game_thread);
    for (std::size_t i = 0; i < road.size(); ++i) {
      EXPECT_TRUE(sim::shows_fresh_turn_at(machine, after_each[i], locations_passed[i]))
          << direction_words[road[i]][form] << " as command " << i + 1;
    }
  }
}

TEST(Movement, DirectionsTypedInLowerCaseOrBetweenSpacesMove) {
  struct Case {
    std::string_view typed;
    int from;
    int to;
  };
  // Each typed form differs from the table's words only in letter case or in spaces before or
  // after it.
  for (const Case c : {Case{"go north", 2, 3}, Case{"  n  ", 2, 3}, Case{"North", 2, 3},
                       Case{" e", 1, 2}, Case{"west   ", 2, 1}, Case{"Go South", 8, 9}}) {
    SimulatedMachine machine;
    Player player(machine);
    player.walk_to(c.from);
    const auto after = player.command(c.typed);
    machine.stop_at(player.next_input());
    machine.run(game::run_game_thread);
    EXPECT_TRUE(sim::shows_fresh_turn_at(machine, after, c.to)) << "'" << c.typed << "'";
  }
}

}  // namespace
