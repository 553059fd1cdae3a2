// The three object screens: their rows, where they act, and their one key.
#include <gtest/gtest.h>

#include "game/game.h"
#include "tests/support/expected_pages.h"
#include "tests/support/pages.h"
#include "tests/support/player.h"
#include "tests/support/simulated_machine.h"

namespace {

using sim::Player;
using sim::SimulatedMachine;

// These pages are compared whole, row for row, with the text the screen shows.
const std::string creature_page = sim::page_text({
    {1, "The twisted deformed creature stands at only three feet tall. It's"},
    {2, "breathing heavily, the scent of rotten flesh lingers from his breath."},
});
const std::string sword_page = sim::page_text({
    {1, "A rusted old iron sword, Bought from an old shop that deals with"},
    {2, "old weapons and items from a darker time."},
});

TEST(ObjectScreens, ShowTheirRowsCellForCellUntilOneFreshKeyThenTheSameTurn) {
  struct Case {
    std::string_view typed;
    int location;
    std::string page;
  };
  // The devil is examined only at location 9, the sword everywhere, and "use sword" only at
  // locations 1 to 8, where it shows the clumsy-swing page.
  std::vector<Case> cases = {{"examine devil", 9, creature_page}};
  for (int location = 1; location <= 9; ++location) {
    cases.push_back({"EXAMINE SWORD", location, sword_page});
    if (location < 9) cases.push_back({"use sword", location, sim::clumsy_swing_page()});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.typed << " at location " << c.location);
    SimulatedMachine machine;
    Player player(machine);
    player.walk_to(c.location);
    // Shown after the Enter and still shown just before the key: the
    // command's own characters do not end the wait.
    const auto shown = player.command(c.typed);
    // The key press is the first keystroke after the Enter, and the time it returns is when the
    // turn comes back.
    const auto after_key = player.key();
    machine.stop_at(player.next_input());
    machine.run(game::run_game_thread);
    const auto screen_page = machine.frame_at(shown);
    ASSERT_TRUE(screen_page);
    EXPECT_EQ(screen_page->to_string(), c.page);
    EXPECT_TRUE(sim::all_cells_coloured(*screen_page, 7, 0));
    // Once the key is pressed, the screen returns to a fresh turn at the same location.
    EXPECT_TRUE(sim::shows_fresh_turn_at(machine, after_key, c.location));
  }
}

}  // namespace
