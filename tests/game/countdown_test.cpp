// The countdown of the ten minutes in the edit passes, the day turn, and the
// time-out ending.
#include "game/countdown.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "game/key_waits.h"
#include "screen/key_codes.h"
#include "tests/support/editor_session.h"
#include "tests/support/expected_pages.h"
#include "tests/support/pages.h"
#include "tests/support/simulated_machine.h"

namespace {

using namespace std::chrono_literals;
using sim::EditorSession;
using sim::Milliseconds;
using sim::Nanoseconds;
using sim::SimulatedMachine;

constexpr std::int64_t noon = sim::time_of_day(12, 0, 0);
constexpr std::int64_t milliseconds_per_day = 86'400'000;

// The countdown worked out in whole milliseconds, apart from the game's
// single-precision path: " mmm:ss.ddd" with blanks before the minutes and
// the whole seconds.
std::string countdown_for(std::int64_t milliseconds_left) {
  char text[32];
  std::snprintf(text, sizeof text, "%4lld:%2lld.%03lld",
                static_cast<long long>(milliseconds_left / 60'000),
                static_cast<long long>(milliseconds_left % 60'000 / 1000),
                static_cast<long long>(milliseconds_left % 1000));
  return text;
}

// The time left that a pass reading the clock at time_of_day shows, by the
// day-turn rule: more than the whole limit left means the day has turned.
std::int64_t left_by_day_turn_rule(std::int64_t deadline, std::int64_t time_of_day) {
  const std::int64_t left = deadline - time_of_day;
  return left > 600'000 ? left - milliseconds_per_day : left;
}

TEST(Countdown, EveryMillisecondOfTheTenMinutesIsShownAsMinutesSecondsAndThreeDecimals) {
  for (std::int64_t left = 1; left <= 600'000; ++left) {
    ASSERT_EQ(game::countdown_text(left), countdown_for(left)) << left << " ms";
  }
}

TEST(Countdown, TimeLeftFollowsTheDayTurnRuleOnTheMillisecondGrid) {
  struct Case {
    double deadline;
    double time_of_day;
    std::int64_t left;
  };
  for (const Case c : {
           Case{43'800.0, 43'200.0, 600'000},    // the key's own millisecond: no day turn
           Case{43'800.0, 43'200.05, 599'950},   // not exact in binary
           Case{43'800.0, 43'260.0, 540'000},    //
           Case{43'800.0, 43'800.0, 0},          //
           Case{43'800.0, 43'800.001, -1},       //
           Case{86'700.0, 86'399.999, 300'001},  // key at 23:55:00.000, just before midnight
           Case{86'700.0, 0.0, 300'000},         // midnight
           Case{86'700.0, 300.0, 0},             // 00:05:00.000
           Case{86'100.0, 60.0, -360'000},       // deadline before midnight, read after it
       }) {
    EXPECT_EQ(game::milliseconds_left(c.deadline, c.time_of_day, 600), c.left)
        << c.deadline << " at " << c.time_of_day;
  }
}

// Each case runs the editor with a deadline that puts the wanted time left
// on the first pass; a first run finds when that pass reads the clock.
TEST(Countdown, FirstPassShowsTheTimeLeftOfEachWorkedExampleOrTimesOut) {
  SimulatedMachine learning(noon);
  const auto learned = sim::run_editor_typing(learning, "\n");
  ASSERT_EQ(learned.calls.size(), 1u);
  const std::int64_t read_at = sim::milliseconds_of_day_at(
      noon, sim::first_pass_of(learning, learned.calls[0].entered_at).ran_at);

  struct Case {
    std::int64_t left;      // milliseconds
    std::string countdown;  // columns 32 to 42 of row 2; empty for a time-out
  };
  for (const Case& c : {
           Case{600'000, "  10: 0.000"},
           Case{599'950, "   9:59.950"},
           Case{599'400, "   9:59.400"},
           Case{540'000, "   9: 0.000"},
           Case{65'250, "   1: 5.250"},
           Case{59'999, "   0:59.999"},
           Case{12'346, "   0:12.346"},
           Case{500, "   0: 0.500"},
           Case{50, "   0: 0.050"},
           Case{1, "   0: 0.001"},
           Case{0, ""},
           Case{-1, ""},
           Case{-250'000, ""},
       }) {
    SimulatedMachine machine(noon);
    const auto result =
        sim::run_editor_typing(machine, "\n", static_cast<double>(read_at + c.left) / 1000.0);
    ASSERT_TRUE(result.last_call_entered_at);
    const auto passes = sim::pass_frames(machine, *result.last_call_entered_at, result.end.time);
    if (c.countdown.empty()) {
      EXPECT_TRUE(passes.empty()) << c.left << " ms: no countdown is shown";
      EXPECT_TRUE(result.calls.empty()) << c.left << " ms";
      EXPECT_EQ(result.end.page.to_string(), sim::time_out_page(true)) << c.left << " ms";
    } else {
      ASSERT_FALSE(passes.empty()) << c.left << " ms";
      EXPECT_EQ(sim::countdown_shown(passes[0].image), c.countdown) << c.left << " ms";
    }
  }
}

TEST(Countdown, TimeOutInThePassThatTakesEnterEndsTheGameWithoutReturningTheText) {
  SimulatedMachine learning(noon);
  const auto learned = sim::run_editor_typing(learning, "north\n");
  ASSERT_EQ(learned.calls.size(), 1u);
  ASSERT_EQ(learned.calls[0].text, "NORTH");
  const auto learned_passes =
      sim::pass_frames(learning, learned.calls[0].entered_at, learned.calls[0].returned_at);
  ASSERT_GE(learned_passes.size(), 2u);
  const auto enter_pass = learned_passes.back();
  ASSERT_FALSE(enter_pass.by_display_side);

  // The deadline falls on the very millisecond that the Enter pass reads.
  SimulatedMachine machine(noon);
  const auto result = sim::run_editor_typing(
      machine, "north\n",
      static_cast<double>(sim::milliseconds_of_day_at(noon, enter_pass.time)) / 1000.0);
  EXPECT_TRUE(result.calls.empty()) << "the command is not returned";
  const auto passes = sim::pass_frames(machine, 0ns, result.end.time);
  ASSERT_EQ(passes.size(), learned_passes.size() - 1) << "the Enter pass shows no frame";
  EXPECT_EQ(passes.back().time, learned_passes[learned_passes.size() - 2].time);
  EXPECT_EQ(sim::countdown_shown(passes.back().image).substr(0, 9), "   0: 0.0");
  EXPECT_EQ(result.end.page.to_string(), sim::time_out_page(true));
}

TEST(Countdown, TimeOutPageShowsTheTwoLinesAndTheProgramEndsAtAKeyButNotAtAModifier) {
  SimulatedMachine machine(noon);
  machine.type(500ms, "north");
  machine.tap(5s, screen::keys::left_shift);
  machine.tap(8s, 'k');
  EditorSession session;
  session.deadline_time = (noon + 2'000) / 1000.0;
  const auto result = sim::run_editor_session(machine, session);
  EXPECT_TRUE(result.calls.empty());
  EXPECT_EQ(result.end.status, 0);
  EXPECT_GE(result.end.time, 8s) << "Shift alone does not end it";
  EXPECT_LT(result.end.time, 8s + 40ms);
  EXPECT_FALSE(machine.hit_limit());
  EXPECT_EQ(result.end.page.to_string(), sim::time_out_page(true));
  EXPECT_TRUE(sim::all_cells_coloured(result.end.page, 7, 0));

  // The first frame that is no edit pass is time_up's own, presented at once
  // in the pass that found no time left.
  const auto passes = sim::pass_frames(machine, 0ns, result.end.time);
  ASSERT_FALSE(passes.empty());
  const sim::RecordedFrame* presented = nullptr;
  for (const auto& frame : machine.frames()) {
    if (frame.time > passes.back().time) {
      presented = &frame;
      break;
    }
  }
  ASSERT_NE(presented, nullptr);
  EXPECT_FALSE(presented->by_display_side);
  const auto gap = presented->time - passes.back().time;
  EXPECT_TRUE(gap == sim::pass_period || gap == sim::pass_period + 1ns)
      << "the next pass: " << gap.count() << " ns";
  EXPECT_GE(sim::milliseconds_of_day_at(noon, presented->time), noon + 2'000);
  EXPECT_LT(sim::milliseconds_of_day_at(noon, presented->time), noon + 2'034);
  EXPECT_EQ(presented->image.to_string(), sim::time_out_page(false));
}

TEST(Countdown, DeadlinePassingWhileAnotherScreenWaitsEndsTheGameAtTheFirstEditPassAfterIt) {
  SimulatedMachine machine(noon);
  machine.type(1s, "help\n");
  machine.tap(20s, 'k');  // leaves the other screen 15 s after the deadline
  EditorSession session;
  session.calls = 2;
  session.deadline_time = (noon + 5'000) / 1000.0;
  session.before_turn = [](game::Game& game, int call) {
    if (call == 0) return;
    game.runtime.clear_screen();
    game.runtime.print_string("ANOTHER SCREEN", true);
    game::drain_character_buffer(game);
    game::wait_for_key(game);
  };
  const auto result = sim::run_editor_session(machine, session);
  ASSERT_EQ(result.calls.size(), 1u);
  EXPECT_EQ(result.calls[0].text, "HELP");
  const auto shown_at_19s = machine.frame_at(19s);
  ASSERT_TRUE(shown_at_19s);
  EXPECT_EQ(shown_at_19s->to_string(), sim::page_text({{1, "ANOTHER SCREEN"}}))
      << "nothing happens at the deadline itself";
  ASSERT_TRUE(result.last_call_entered_at);
  EXPECT_GE(*result.last_call_entered_at, 20s);
  EXPECT_TRUE(sim::pass_frames(machine, *result.last_call_entered_at, result.end.time).empty())
      << "the first pass finds no time left and shows no countdown";
  // The time-out came in a call's first pass, under automatic display: its
  // lines are shown by the display side's next frame build.
  const sim::RecordedFrame* after_key = nullptr;
  for (const auto& frame : machine.frames()) {
    if (frame.time >= 20s) {
      after_key = &frame;
      break;
    }
  }
  ASSERT_NE(after_key, nullptr);
  EXPECT_TRUE(after_key->by_display_side);
  EXPECT_LT(after_key->time, 20s + 40ms);
  EXPECT_EQ(after_key->image.to_string(), sim::time_out_page(false));
  EXPECT_EQ(result.end.page.to_string(), sim::time_out_page(true));
}

// The introduction's key at 23:55:00.000 puts the deadline at 86,700 s. The
// session is shifted so that one pass reads midnight exactly.
TEST(Countdown, AcrossMidnightTheTimeLeftKeepsFallingAndTimesOutAtFivePastMidnight) {
  constexpr std::int64_t wall_start = sim::time_of_day(23, 54, 59);
  constexpr std::int64_t deadline = 86'700'000;
  const auto run_across_midnight = [&](SimulatedMachine& machine, Milliseconds shift) {
    // The introduction's key, read at 23:55:00.000, held for the whole run
    // so that its release changes no flush.
    machine.press(1s, 'k');
    EditorSession session;
    session.start_up = true;
    session.before_turn = [&machine, shift](game::Game&, int) { machine.sleep_for(shift); };
    return session;
  };
  SimulatedMachine learning(wall_start);
  learning.stop_at(3s);
  const auto learned = sim::run_editor_session(learning, run_across_midnight(learning, 0ms));
  ASSERT_EQ(learned.state.deadline_time, deadline / 1000.0);
  ASSERT_TRUE(learned.last_call_entered_at);
  const Nanoseconds first_pass = sim::first_pass_of(learning, *learned.last_call_entered_at).ran_at;
  // Every third pass falls on a whole millisecond, 100 ms apart.
  const auto to_midnight = Milliseconds(milliseconds_per_day - wall_start) - first_pass;
  const auto shift = Milliseconds(to_midnight.count() % 100'000'000 / 1'000'000);

  SimulatedMachine machine(wall_start);
  machine.keep_frames(false);
  machine.tap(610s, 'k');  // ends the program after the time-out
  std::size_t passes_checked = 0;
  std::size_t passes_after_midnight = 0;
  std::optional<std::string> shown_at_midnight;
  std::optional<Nanoseconds> timed_out_at;
  machine.on_frame([&](const sim::RecordedFrame& frame) {
    const std::string countdown = sim::countdown_shown(frame.image);
    if (!sim::shows_countdown(frame.image)) {
      if (!timed_out_at && frame.image.row_text(1).starts_with("You awaken")) {
        timed_out_at = frame.time;
      }
      return;
    }
    EXPECT_FALSE(timed_out_at) << "no pass after the time-out";
    if (frame.by_display_side) return;  // the first pass, shown later than it read the clock
    const std::int64_t read = sim::milliseconds_of_day_at(wall_start, frame.time);
    const std::int64_t left = left_by_day_turn_rule(deadline, read);
    ASSERT_GT(left, 0) << "read at " << read;
    ASSERT_EQ(countdown, countdown_for(left)) << "read at " << read;
    ++passes_checked;
    if (read < 600'000) ++passes_after_midnight;
    if (read == 0) shown_at_midnight = countdown;
  });
  const auto result = sim::run_editor_session(machine, run_across_midnight(machine, shift));
  EXPECT_GT(passes_checked, 17'900u);
  EXPECT_GT(passes_after_midnight, 8'900u);
  EXPECT_EQ(shown_at_midnight, std::optional<std::string>("   5: 0.000"));
  ASSERT_TRUE(timed_out_at);
  EXPECT_EQ(sim::milliseconds_of_day_at(wall_start, *timed_out_at), 300'000)
      << "the pass at 00:05:00.000 times out";
  EXPECT_TRUE(result.calls.empty());
  EXPECT_EQ(result.end.status, 0);
  EXPECT_EQ(result.end.page.to_string(), sim::time_out_page(true));
}

}  // namespace
