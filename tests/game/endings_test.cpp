// The four ways out of the game, the two endings at the encounter and the
// program end they all pass through.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game/game.h"
#include "screen/key_codes.h"
#include "tests/support/expected_pages.h"
#include "tests/support/pages.h"
#include "tests/support/player.h"
#include "tests/support/simulated_machine.h"

namespace {

using namespace std::chrono_literals;
using sim::Player;
using sim::SimulatedMachine;

// Longer than the ten minutes from the introduction's key to the time-out.
constexpr auto past_the_deadline = 601s;

// The page as text with row 30 replaced by the program end's prompt.
std::string with_prompt_on_row_30(const screen::PageImage& page) {
  // to_string puts one separator after each row, so row r starts at (r - 1) * (page_columns + 1).
  // Row 30 is index 29, and the prompt is padded with blanks to a full row so that the replacement
  // covers it exactly.
  std::string text = page.to_string();
  std::string prompt = sim::program_end_prompt;
  prompt.resize(screen::page_columns, ' ');
  text.replace(static_cast<std::size_t>(29 * (screen::page_columns + 1)), screen::page_columns,
               prompt);
  return text;
}

struct WayOutRun {
  sim::ProgramEnd end;
  std::chrono::milliseconds last_key;   // 0 when no key was pressed
  std::chrono::milliseconds stop;       // when the window is closed
  screen::PageImage last_editor_frame;  // the last frame the editor presented
};

// expected_page is a function rather than a string, because the quit page depends on what the
// run's last editor frame showed.
struct WayOut {
  std::string_view name;
  int location;                                    // where the command is typed
  std::optional<std::string_view> command;         // none: the time runs out
  int keys_after_enter;                            // the key presses that end the program
  std::string (*expected_page)(const WayOutRun&);  // shown with the prompt
  int foreground;                                  // of every cell of that page
};

// Frames are not kept, so on_frame keeps only the last one built outside the display side. The run
// is stopped one second after the next input would come, so if the given keys do not end the
// program, end.time reaches stop. With keys at 0, last_key keeps the zero from run{}.
WayOutRun take_way_out(const WayOut& way, int keys) {
  SimulatedMachine machine;
  machine.keep_frames(false);
  WayOutRun run{};
  machine.on_frame([&run](const sim::RecordedFrame& frame) {
    if (!frame.by_display_side) run.last_editor_frame = frame.image;
  });
  Player player(machine);
  player.walk_to(way.location);
  if (way.command) {
    player.command(*way.command);
  } else {
    player.wait(past_the_deadline);
  }
  for (int key = 0; key < keys; ++key) {
    run.last_key = player.next_input();
    player.key();
  }
  run.stop = player.next_input() + 1s;
  machine.stop_at(run.stop);
  run.end = machine.run(game::run_game_thread);
  return run;
}

// For each way out, every count below the needed keys must leave the program running until the
// window closes. The exact count must end it within 100 ms of the last key, with status 0 and the
// expected page in its single foreground colour.
TEST(WaysOut, EachTakesItsKeyPressesAfterTheEnterThenEndsWithStatusZeroFromItsPage) {
  for (const WayOut& way : {
           // Nothing is cleared: the editor's last frame, with the command
           // and the last countdown, gains the prompt.
           WayOut{"quit", 4, "quit", 1,
                  [](const WayOutRun& run) { return with_prompt_on_row_30(run.last_editor_frame); },
                  7},
           WayOut{"sword", 9, "use sword", 3,
                  [](const WayOutRun&) { return sim::sword_ending_page(true); }, 2},
           WayOut{"run away", 9, "run away", 1,
                  [](const WayOutRun&) { return sim::run_away_ending_page(); }, 2},
           WayOut{"time-out", 1, std::nullopt, 1,
                  [](const WayOutRun&) { return sim::time_out_page(true); }, 7},
       }) {
    SCOPED_TRACE(way.name);
    // Counts from zero up to one below the number needed, so the ending is shown to need every one
    // of its keys.
    for (int fewer = 0; fewer < way.keys_after_enter; ++fewer) {
      const WayOutRun run = take_way_out(way, fewer);
      EXPECT_GE(run.end.time, run.stop) << fewer << " keys end it";
      EXPECT_EQ(run.end.status, 0);
    }
    const WayOutRun run = take_way_out(way, way.keys_after_enter);
    EXPECT_EQ(run.end.status, 0);
    EXPECT_GT(run.end.time, run.last_key);
    EXPECT_LT(run.end.time, run.last_key + 100ms) << "ended by the last key";
    EXPECT_EQ(run.end.page.to_string(), way.expected_page(run));
    EXPECT_TRUE(sim::all_cells_coloured(run.end.page, way.foreground, 0));
  }
}

// The first four cases check how the command is normalised on screen: it is upper-cased and
// trailing blanks are dropped, while leading blanks stay ("  q " shows "  Q"). The loop then types
// every quit word at each of locations 1 to 9.
TEST(QuitBlock, EachWordEndsTheGameAtEveryLocationWithTheTypedCommandStillShown) {
  struct Case {
    int location;
    std::string_view typed;
    std::string_view shown;  // after the prompt, without trailing blanks
  };
  std::vector<Case> cases = {
      {1, "quit", "QUIT"}, {1, "  q ", "  Q"}, {1, "End  ", "END"}, {1, "eXiT", "EXIT"}};
  for (int location = 1; location <= 9; ++location) {
    for (const std::string_view word : {"Q", "QUIT", "EXIT", "END"}) {
      cases.push_back({location, word, word});
    }
  }
  for (const Case c : cases) {
    SCOPED_TRACE(testing::Message() << "location " << c.location << ", typed '" << c.typed << "'");
    SimulatedMachine machine;
    Player player(machine);
    player.walk_to(c.location);
    player.command(c.typed);
    // Taken before key(), so it is the time of the key that should end the program.
    const auto key_time = player.next_input();
    player.key();
    machine.stop_at(player.next_input() + 1s);
    const auto end = machine.run(game::run_game_thread);
    EXPECT_GT(end.time, key_time);
    EXPECT_LT(end.time, key_time + 100ms);
    EXPECT_EQ(sim::location_shown(end.page), c.location);
    EXPECT_EQ(sim::command_shown(end.page), c.shown);
    // The turn is not cleared. The prompt takes the start of row 30, while the location and the
    // typed command stay on screen.
    EXPECT_EQ(end.page.row_text(30).substr(0, 25), sim::program_end_prompt);
  }
}

// For each ending key, the nine modifier and lock keys are pressed alone first. The program must
// still be waiting afterwards and end only within 100 ms of the ending key.
TEST(ProgramEnd, ModifierAndLockKeysAloneDoNotEndItsWaitButAnyKeyWithACharacterOrCodeDoes) {
  namespace keys = screen::keys;
  for (const int ending_key : {int{'a'}, keys::enter, keys::space, keys::backspace, keys::escape,
                               keys::up, keys::f1, keys::del}) {
    SimulatedMachine machine;
    Player player(machine);
    player.command("q");
    for (const int alone :
         {keys::left_shift, keys::right_shift, keys::left_ctrl, keys::right_ctrl, keys::left_alt,
          keys::right_alt, keys::caps_lock, keys::num_lock, keys::scroll_lock}) {
      player.key(alone);
    }
    const auto key_time = player.next_input();
    player.key(ending_key);
    machine.stop_at(player.next_input() + 1s);
    const auto end = machine.run(game::run_game_thread);
    EXPECT_GT(end.time, key_time) << "key code " << ending_key;
    EXPECT_LT(end.time, key_time + 100ms) << "key code " << ending_key;
  }
}

// The keys do the following in turn: the first replaces the swing with the green rows without the
// prompt, the second adds the prompt, and the third ends the program. No stop is set, so only that
// third key can end the run.
TEST(SwordEnding, ShowsTheClumsySwingThenTheGreenRowsUntilAKeyThenTheGreenPrompt) {
  SimulatedMachine machine;
  Player player(machine);
  player.walk_to(9);
  const auto swing = player.command("use sword");
  const auto ending = player.key();
  const auto program_end = player.key();
  player.key();
  const auto end = machine.run(game::run_game_thread);
  struct Shown {
    std::chrono::milliseconds time;
    std::string page;
    int foreground;
  };
  for (const Shown& shown :
       {Shown{swing, sim::clumsy_swing_page(), 7}, Shown{ending, sim::sword_ending_page(false), 2},
        Shown{program_end, sim::sword_ending_page(true), 2}}) {
    const auto page = machine.frame_at(shown.time);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->to_string(), shown.page);
    EXPECT_TRUE(sim::all_cells_coloured(*page, shown.foreground, 0));
  }
  EXPECT_GT(end.time, program_end);
  EXPECT_LT(end.time, program_end + 100ms) << "the third key ends the program";
}

// The first page shown after a time that differs from the one shown then.
std::optional<screen::PageImage> next_page_after(const SimulatedMachine& machine,
                                                 std::chrono::milliseconds time) {
  // When nothing was shown at time, any later frame counts as a different page.
  const auto shown = machine.frame_at(time);
  for (const auto& frame : machine.frames()) {
    // The first later frame that differs from the one shown at time is the result.
    if (frame.time > time && (!shown || frame.image != *shown)) return frame.image;
  }
  return std::nullopt;
}

// Two keys queued right at the swing make the next different page the green rows with the prompt,
// skipping the stage without it. After a 300 ms wait, one more key ends the program.
TEST(SwordEnding, TwoQuickKeysAtTheClumsySwingShowTheGreenRowsAndThePromptTogether) {
  SimulatedMachine machine;
  Player player(machine);
  player.walk_to(9);
  const auto swing = player.command("use sword");
  machine.tap(player.next_input(), 'a');
  machine.tap(player.next_input(), 'b');
  player.wait(300ms);
  const auto key_time = player.next_input();
  player.key();
  machine.stop_at(player.next_input() + 1s);
  const auto end = machine.run(game::run_game_thread);
  EXPECT_EQ(sim::page_at(machine, swing), sim::clumsy_swing_page());
  const auto next = next_page_after(machine, swing);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->to_string(), sim::sword_ending_page(true));
  EXPECT_GT(end.time, key_time);
  EXPECT_LT(end.time, key_time + 100ms) << "one more key ends the program";
}

TEST(RunAwayEnding, ShowsItsGreenRowsAndThePromptTogetherRightAfterTheTurn) {
  SimulatedMachine machine;
  Player player(machine);
  player.walk_to(9);
  player.command("run away");
  player.key();
  machine.run(game::run_game_thread);
  // A location shown as 0 marks the first frame after the last Enter that no longer shows the
  // turn's location.
  const auto first_after_turn =
      std::find_if(machine.frames().begin(), machine.frames().end(), [&](const auto& frame) {
        return frame.time > player.last_enter() && sim::location_shown(frame.image) == 0;
      });
  ASSERT_NE(first_after_turn, machine.frames().end());
  EXPECT_EQ(first_after_turn->image.to_string(), sim::run_away_ending_page());
  EXPECT_TRUE(sim::all_cells_coloured(first_after_turn->image, 2, 0));
}

}  // namespace
