// Start-up, the introduction and its key, and the checkpoints.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "game/checkpoint.h"
#include "game/game.h"
#include "screen/key_codes.h"
#include "tests/support/pages.h"
#include "tests/support/simulated_machine.h"

namespace {

using namespace std::chrono_literals;
using sim::page_text;
using sim::SimulatedMachine;

// Expected text of the introduction page as row-to-text pairs, joined by page_text into one string
// and compared whole with the page's string, so the wording and the rows 3 to 5 must match
// exactly.
const std::string introduction_page = page_text({
    {3, "A night you'll never forget, a world lost in darkness, on the brink of life"},
    {4, "and death. Where madness is the only that keeps one from falling into the void"},
    {5, "of darkness."},
});

// The turn page's title stands on row 6. Finding it there tells that the introduction's wait has
// ended and the first turn has been drawn.
bool shows_turn_page(const screen::PageImage& page) {
  return page.row_text(6).find("Sombrelkastevionar") != std::string::npos;
}

// No key comes and the run is stopped at 10 s, long after start-up, so the page still showing the
// introduction proves the game is held in its wait. The cursor is left at row 7, column 1.
TEST(Introduction, StandsAloneOnTheClearedPageAndWaitsForAKey) {
  SimulatedMachine machine;
  machine.stop_at(10s);
  const auto end = machine.run(game::run_game_thread);
  EXPECT_EQ(end.page.to_string(), introduction_page);
  // Every cell, not only those holding text, must carry foreground 7 on background 0.
  EXPECT_TRUE(sim::all_cells_coloured(end.page, 7, 0));
  EXPECT_EQ(machine.runtime().get_cursor_row(), 7);
  EXPECT_EQ(machine.runtime().get_cursor_column(), 1);
}

// Stopping at 3 s with no key stands in for the window closing during the wait. The game must end
// with status 0 and must not run into the machine's limit.
TEST(Introduction, ClosingTheWindowDuringTheWaitEndsWithStatusZeroAndNoKey) {
  SimulatedMachine machine;
  machine.stop_at(3s);
  const auto end = machine.run(game::run_game_thread);
  EXPECT_EQ(end.status, 0);
  EXPECT_FALSE(machine.hit_limit());
  // The end must fall within 100 ms of the stop at 3 s, so the wait notices the stop request
  // promptly.
  EXPECT_GE(end.time, 3s);
  EXPECT_LT(end.time, 3s + 100ms);
}

TEST(Introduction, KeyAlreadyInTheCharacterBufferEndsTheWaitAtOnce) {
  // A printable character and a function key code are both tried, and both must end the wait.
  for (const int key : {int{'x'}, screen::keys::f1}) {
    SimulatedMachine machine;
    // The key is buffered before the game thread starts, so it is already waiting when the
    // introduction begins its wait.
    machine.runtime().key_pressed(key);
    machine.stop_at(1s);
    machine.run(game::run_game_thread);
    // The frame at 40 ms must already show the turn page. The ASSERT guards the dereference when
    // no frame exists yet.
    const auto first_frame_after_start = machine.frame_at(40ms);
    ASSERT_TRUE(first_frame_after_start);
    EXPECT_TRUE(shows_turn_page(*first_frame_after_start)) << "key code " << key;
  }
}

// Only left shift is tapped at 1 s. At 3 s the introduction must still be the whole page.
TEST(Introduction, ModifierPressedAloneDoesNotEndTheWait) {
  SimulatedMachine machine;
  machine.tap(1s, screen::keys::left_shift);
  machine.stop_at(3s);
  const auto end = machine.run(game::run_game_thread);
  EXPECT_EQ(end.page.to_string(), introduction_page);
}

// Holds the state as start_up left it and the time of day read right after it returned.
struct StartUpResult {
  game::GameState state;
  double key_time;
};

// Runs start-up alone with the introduction's key pressed at key_at.
StartUpResult start_up_with_key_at(std::int64_t wall_start, std::chrono::milliseconds key_at) {
  // The simulated wall clock starts at wall_start, so the deadline can be checked against a known
  // time of day.
  SimulatedMachine machine(wall_start);
  machine.tap(key_at, 'k');
  StartUpResult result{};
  machine.run([&](screen::Runtime& runtime) {
    game::Game game{runtime, {}};
    game::start_up(game);
    // The state and the time of day are captured before stopping, while start_up's effects are
    // fresh.
    result = {game.state, runtime.read_seconds_of_day(0.001)};
    // A stop request followed by a checkpoint ends the game function at that checkpoint, so run
    // returns without the game going further.
    runtime.request_stop();
    game::checkpoint(runtime);
  });
  return result;
}

TEST(StartUp, GivesTheStateItsValues) {
  const auto [state, key_time] = start_up_with_key_at(sim::time_of_day(9, 30, 0), 2s);
  EXPECT_EQ(state.location, 1);
  EXPECT_EQ(state.has_sword, 1);
  EXPECT_EQ(state.time_limit_minutes, 10);
  EXPECT_EQ(state.time_limit_extra_seconds, 0);
  // The limit in seconds is 10 minutes times 60 plus 0 extra seconds, which gives 600.
  EXPECT_EQ(state.time_limit_seconds, 600);
  // Nine exit texts, one per location in order. Location 2's "NORTH OR WEST" matches its compass
  // in the turn page tests.
  EXPECT_EQ(state.exit_texts,
            (std::array<std::string, 9>{"EAST", "NORTH OR WEST", "SOUTH OR EAST", "WEST OR SOUTH",
                                        "NORTH OR SOUTH", "NORTH OR SOUTH", "NORTH OR WEST",
                                        "EAST OR SOUTH", "NORTH"}));
  EXPECT_EQ(state.command_line, "");
}

TEST(StartUp, DeadlineIsTheTimeOfDayRightAfterTheKeyPlus600Seconds) {
  struct Case {
    std::int64_t wall_start;
    std::chrono::milliseconds key_at;
    double deadline;
  };
  // First case: 9:30:00 is 34200 s; the key at 2.5 s gives 34202.5, plus 600. Second case:
  // 23:58:00 is 86280 s; the key at 20 s gives 86300, plus 600 is 86900. That is expected as 86400
  // + 500, past a day's length and not wrapped to 500.
  for (const Case c : {
           Case{sim::time_of_day(9, 30, 0), 2'500ms, 9 * 3600 + 30 * 60 + 2.5 + 600},
           Case{sim::time_of_day(23, 58, 0), 20s, 86'400 + 500},  // 100 s before midnight
       }) {
    const auto [state, key_time] = start_up_with_key_at(c.wall_start, c.key_at);
    // The key is taken within the wait's one-millisecond poll.
    EXPECT_GE(state.deadline_time, c.deadline);
    // The deadline may come up to 2 ms after the exact value, and never before it.
    EXPECT_LE(state.deadline_time, c.deadline + 0.002);
  }
}

TEST(Checkpoints, PendingSubscriptErrorIsReportedAtTheNextCheckpointThenTheGameGoesOn) {
  SimulatedMachine machine;
  int steps_after_error = 0;
  std::string read_outside;
  const auto end = machine.run([&](screen::Runtime& runtime) {
    game::Game game{runtime, {}};
    // Index 10 lies past the nine exit texts. The read yields an empty text and leaves a subscript
    // error pending, not yet reported.
    read_outside = std::string(game::exit_text(game, 10));
    EXPECT_TRUE(machine.error_reports().empty()) << "reported at the checkpoint, not before";
    game::checkpoint(runtime);
    ++steps_after_error;
    runtime.request_stop();
    // With the stop requested, this checkpoint ends the game function, so the second increment
    // never runs. Hence steps_after_error is 1.
    game::checkpoint(runtime);
    ++steps_after_error;
  });
  EXPECT_EQ(read_outside, "");
  ASSERT_EQ(machine.error_reports().size(), 1u);
  EXPECT_EQ(machine.error_reports()[0].number, 9);
  EXPECT_EQ(machine.error_reports()[0].message, "Subscript out of range");
  // The report carries the step of the checkpoint that delivered it, which is never 0.
  EXPECT_NE(machine.error_reports()[0].step, 0);
  EXPECT_EQ(steps_after_error, 1) << "goes on after the report, parks at the stop";
  EXPECT_EQ(end.status, 0);
}

TEST(Checkpoints, ChoosingToStopAtAnErrorReportEndsTheProgramWithStatusZero) {
  SimulatedMachine machine;
  machine.answer_errors_with(screen::ErrorChoice::stop);
  bool went_on = false;
  const auto end = machine.run([&](screen::Runtime& runtime) {
    // 0 lies below the range 1 to 9, so this leaves a subscript error pending. The checkpoint then
    // reports it, and the stop answer ends the program before went_on is set.
    runtime.check_subscript(0, 1, 9);
    game::checkpoint(runtime);
    went_on = true;
  });
  EXPECT_FALSE(went_on);
  EXPECT_EQ(machine.error_reports().size(), 1u);
  EXPECT_EQ(end.status, 0);
}

// The first and last lines of every step file, and neighbouring lines of
// two files: no two share a number.
TEST(Checkpoints, StepsOfDifferentFilesOrLinesNeverShareANumber) {
  constexpr auto numbers = []() consteval {
    std::array<int, 2 * game::step_files.size() + 2> made{};
    for (std::size_t at = 0; at < game::step_files.size(); ++at) {
      made[2 * at] = game::step_number(game::step_files[at], 1);
      made[2 * at + 1] = game::step_number(game::step_files[at], 9'999);
    }
    made[made.size() - 2] = game::step_number("printing.cpp", 2);
    made[made.size() - 1] = game::step_number("run_game.cpp", 9'998);
    return made;
  }
  ();
  // Putting all the numbers into a set keeps only distinct values. Equal sizes mean no two numbers
  // collide.
  EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size());
  EXPECT_EQ(game::step_number("run_game.cpp", 57), 10'057);
  EXPECT_EQ(game::step_number("countdown.cpp", 57), 130'057);
}

TEST(Checkpoints, AGameStepReportsItsFilesNumberAndATestsStepItsLineAlone) {
  SimulatedMachine machine;
  int test_step = 0;
  machine.run([&](screen::Runtime& runtime) {
    game::Game game{runtime, {}};
    runtime.check_subscript(0, 1, 9);
    // The first error is pending here and is reported at start_countdown's own checkpoint, which
    // carries run_game.cpp's number.
    game::start_countdown(game);  // one step of run_game.cpp and its checkpoint
    runtime.check_subscript(0, 1, 9);
    // __LINE__ + 1 is the line of the checkpoint call below. A checkpoint in this test file
    // reports that bare line as its step.
    test_step = __LINE__ + 1;
    game::checkpoint(runtime);
  });
  ASSERT_EQ(machine.error_reports().size(), 2u);
  // Dividing by 10,000 recovers the file's position; 1 is run_game.cpp.
  EXPECT_EQ(machine.error_reports()[0].step / 10'000, 1) << "run_game.cpp, the first step file";
  EXPECT_EQ(machine.error_reports()[1].step, test_step);
}

TEST(Checkpoints, PauseHoldsTheGameUntilAKeyWhichIsConsumed) {
  SimulatedMachine machine;
  // The pause from 1 s to the key at 5 s should open a gap of about 4 s between steps. At 30 loops
  // a second, the gaps are otherwise about 33 ms.
  machine.pause_at(1s);
  machine.tap(5s, 'p');  // ends the pause; consumed, so the introduction stays
  machine.stop_at(8s);
  std::vector<std::chrono::nanoseconds> step_times;
  machine.run([&](screen::Runtime& runtime) {
    for (;;) {
      runtime.limit_loop_rate(30);
      step_times.push_back(machine.now());
      game::checkpoint(runtime);
    }
  });
  std::chrono::nanoseconds longest_gap{};
  for (std::size_t i = 1; i < step_times.size(); ++i) {
    longest_gap = std::max(longest_gap, step_times[i] - step_times[i - 1]);
  }
  // The window of 3.9 to 4.1 s allows for the loop's period on either side of the pause.
  EXPECT_GE(longest_gap, 3900ms);
  EXPECT_LE(longest_gap, 4100ms);
  EXPECT_EQ(machine.runtime().take_buffered_key(), "") << "the resuming key is not buffered";
}

}  // namespace
