// The turn page: title block, compass, hint and the location's description.
#include <gtest/gtest.h>

#include "game/checkpoint.h"
#include "game/game.h"
#include "game/locations.h"
#include "game/turn_screen.h"
#include "tests/support/expected_pages.h"
#include "tests/support/pages.h"
#include "tests/support/simulated_machine.h"

namespace {

using namespace std::chrono_literals;

// The title block's blank rows are expected to hold exactly 74 spaces each in the page text.
const std::string spaces_74(74, ' ');

struct Drawn {
  screen::PageImage page;
  int cursor_row;
  int cursor_column;
};

// Draws one turn's screen and description at a location, as the turn loop
// does after its page clear, and returns what the page holds.
Drawn draw_turn_at(int location, bool wrap_pending_before_clear = false) {
  sim::SimulatedMachine machine;
  Drawn drawn{};
  machine.run([&](screen::Runtime& runtime) {
    game::Game game{runtime, {}};
    game::set_up_state_and_page(game);
    game.state.location = location;
    // Printing at row 5, column 80 fills the last column and leaves a wrap pending. The page clear
    // that follows must drop that wrap, so the turn screen starts as it would on a fresh page.
    if (wrap_pending_before_clear) {
      runtime.set_cursor_position(5, 80);
      runtime.print_string("x", false);
    }
    runtime.clear_screen();
    game::draw_turn_screen(game);
    game::describe_location(game);
    // The page and cursor are taken before the stop, while they show just the drawn turn.
    drawn = {sim::drawn_page(runtime), runtime.get_cursor_row(), runtime.get_cursor_column()};
    runtime.request_stop();
    game::checkpoint(runtime);
  });
  return drawn;
}

// The expected page, built from the compass cells and the description.
std::string expected_turn_page(bool north, bool west, bool east, bool south,
                               const sim::DescriptionRows& description) {
  // Row 14 puts N at column 39 and row 16 puts S there, above and below the " + " that sits
  // between W and E on row 15. A missing direction leaves the row short on 14 and 16, and leaves a
  // space on 15.
  std::map<int, std::string> rows = {
      {3, spaces_74},
      {4, spaces_74},
      {5, spaces_74},
      {6, "                             Sombrelkastevionar"},
      {7, spaces_74},
      {8, "                                 Written by"},
      {9, spaces_74},
      {10, "                                 the authors"},
      {12, "                             Copyright (C) 2026"},
      {14, std::string(38, ' ') + (north ? "N" : "")},
      {15, std::string("*---------------------------------* ") + (west ? "W" : " ") + " + " +
               (east ? "E" : " ") + " *------------------------------------*"},
      {16, std::string(38, ' ') + (south ? "S" : "")},
      {18, "If you are stuck just type HELP."},
      {20, std::string(description.first)},
      {21, std::string(description.second)},
  };
  return sim::page_text(rows);
}

TEST(TurnPage, EveryLocationShowsItsCompassAndDescriptionCellForCell) {
  struct Compass {
    int location;
    bool north, west, east, south;
  };
  // Each location's compass matches its exit text from start-up. Location 3's "SOUTH OR EAST", for
  // example, sets east and south.
  for (const Compass c :
       {Compass{1, false, false, true, false}, Compass{2, true, true, false, false},
        Compass{3, false, false, true, true}, Compass{4, false, true, false, true},
        Compass{5, true, false, false, true}, Compass{6, true, false, false, true},
        Compass{7, true, true, false, false}, Compass{8, false, false, true, true},
        Compass{9, true, false, false, false}}) {
    const Drawn drawn = draw_turn_at(c.location);
    // description_rows is indexed from 0, so location 1 takes entry 0.
    const auto& description = sim::description_rows[static_cast<std::size_t>(c.location - 1)];
    EXPECT_EQ(drawn.page.to_string(),
              expected_turn_page(c.north, c.west, c.east, c.south, description))
        << "location " << c.location;
    EXPECT_TRUE(sim::all_cells_coloured(drawn.page, 7, 0));
    // The prompt leaves the cursor on row 21 after locations 1 to 3 and on row 22 after the rest,
    // as asserted here.
    const int prompt_row = c.location <= 3 ? 21 : 22;
    EXPECT_EQ(drawn.cursor_row, prompt_row) << "location " << c.location;
    EXPECT_EQ(drawn.cursor_column, 1);
  }
}

TEST(TurnPage, PendingWrapLeftBeforeThePageClearChangesNothing) {
  // Drawing location 4 with and without a wrap pending before the clear must give the same page.
  EXPECT_EQ(draw_turn_at(4, true).page.to_string(), draw_turn_at(4).page.to_string());
}

TEST(TurnLoop, FirstTurnFollowsTheIntroductionsKeyWithDescriptionOnRow20AndPromptOnRow21) {
  sim::SimulatedMachine machine;
  // The tap at 1 s ends the introduction, so by the stop at 2 s the first turn is on the page.
  machine.tap(1s, 'x');
  machine.stop_at(2s);
  const auto end = machine.run(game::run_game_thread);
  EXPECT_EQ(end.page.row_text(20).substr(0, 64),
            "You are standing at the crossroads in a small farming community.");
  // The prompt "> " begins row 21, right below the description on row 20.
  EXPECT_EQ(end.page.row_text(21).substr(0, 2), "> ");
  // Columns 30 to 47 of row 6 hold the title, after the 29 leading spaces of the expected turn
  // page.
  EXPECT_EQ(end.page.row_text(6).substr(29, 18), "Sombrelkastevionar");
}

}  // namespace
