// How the game's waits for input spend time, on virtual time: a flush of full
// key stores costs no sleeps, a waiting game sleeps, and a key, a pause or a
// stop wakes it at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "game/game.h"
#include "game/key_waits.h"
#include "game/printing.h"
#include "screen/display_loop.h"
#include "screen/key_codes.h"
#include "tests/support/editor_session.h"
#include "tests/support/simulated_machine.h"

namespace {

using namespace std::chrono_literals;
using sim::Milliseconds;
using sim::Nanoseconds;
using sim::SimulatedMachine;
namespace keys = screen::keys;

// Each press and release delivered at once, as a burst the window's key
// handlers hand over between two looks of the game.
void deliver_burst(SimulatedMachine& machine, Milliseconds time, int code, int taps) {
  machine.at(time, [&machine, code, taps] {
    for (int tap = 0; tap < taps; ++tap) {
      machine.runtime().key_pressed(code);
      machine.runtime().key_released(code);
    }
  });
}

// The session's one editor call showed its first pass within 50 ms of the call.
void expect_first_pass_within_50ms(const SimulatedMachine& machine,
                                   const sim::EditorSessionResult& result) {
  ASSERT_EQ(result.calls.size(), 1u);
  const auto entered = result.calls[0].entered_at;
  const auto passes = sim::pass_frames(machine, entered, result.calls[0].returned_at);
  ASSERT_FALSE(passes.empty());
  EXPECT_LE(passes[0].time - entered, Nanoseconds(50ms));
}

// The editor's first pass comes after its flush, so a first pass shown
// within 50 ms of the call bounds the flush by that.
TEST(InputWaits, TheEditorsFlushOfABurstIsOverAndItsFirstPassShownWithin50Ms) {
  struct Burst {
    const char* what;
    int code;
    int taps;
  };
  const Burst bursts[] = {
      {"1,500 Shift taps: 3,000 ring entries, nothing buffered", keys::left_shift, 1'500},
      {"4,096 letters: a full ring and a full character buffer", 'q', 4'096},
      {"10,000 letters: more than the ring holds", 'q', 10'000},
  };
  for (const auto& burst : bursts) {
    SCOPED_TRACE(burst.what);
    SimulatedMachine machine;
    deliver_burst(machine, 100ms, burst.code, burst.taps);
    machine.type(1s, "\n");
    sim::EditorSession session;
    session.before_turn = [&machine](game::Game&, int) { machine.sleep_for(300ms); };
    expect_first_pass_within_50ms(machine, sim::run_editor_session(machine, session));
  }
}

// A drain takes nothing from an empty buffer and does not wait, however
// many drains came before it; nor does the editor's flush that follows them.
// Each drain here follows a print, as on the game's screens.
TEST(InputWaits, DrainsOfAnEmptyBufferTakeNoTimeAndLeaveTheEditorsFirstPassWithin50Ms) {
  for (const int drains : {7, 20}) {
    SCOPED_TRACE(std::to_string(drains) + " drains");
    SimulatedMachine machine;
    machine.type(2s, "\n");  // after the second that a mistaken sleep for input lasts
    Nanoseconds drained_in{-1};
    sim::EditorSession session;
    session.before_turn = [&](game::Game& game, int) {
      const auto before = machine.now();
      for (int drain = 0; drain < drains; ++drain) {
        game::print_line(game, "a screen");
        game::drain_character_buffer(game);
      }
      drained_in = machine.now() - before;
    };
    const auto result = sim::run_editor_session(machine, session);
    EXPECT_EQ(drained_in, Nanoseconds(0));
    expect_first_pass_within_50ms(machine, result);
  }
}

// The switch to manual display waits for the display side's next pass to
// acknowledge it; that pass wakes the game thread, which sleeps once for it.
TEST(InputWaits, TheSwitchToManualDisplaySleepsOnceAndGoesOnWithin2MsOfTheAcknowledgement) {
  SimulatedMachine machine;
  Nanoseconds went_on{};
  std::size_t sleeps = 0;
  machine.run([&](screen::Runtime& runtime) {
    runtime.present_frame_manually();
    went_on = machine.now();
    sleeps = machine.game_thread_sleeps();
    runtime.request_stop();
  });
  // The display side's first pass runs before the game starts; its second,
  // one period later, acknowledges the switch.
  EXPECT_GE(went_on, Nanoseconds(screen::display_period));
  EXPECT_LE(went_on, screen::display_period + 2ms);
  EXPECT_EQ(sleeps, 1u);
}

struct Wait {
  const char* name;
  std::function<void(game::Game&)> enter;
};

const Wait waits[] = {
    {"wait for a key", [](game::Game& game) { game::wait_for_key(game); }},
    {"the help screen's wait", [](game::Game& game) { game.runtime.wait_for_key_or_timeout(); }},
    {"the program end", [](game::Game& game) { game.runtime.end_program_after_key(); }},
};

// Runs the wait as the game thread's entry; the game thread parks as soon as
// the wait is over.
sim::ProgramEnd run_wait(SimulatedMachine& machine, const Wait& wait) {
  game::Game game{machine.runtime(), {}};
  return machine.run([&](screen::Runtime&) { wait.enter(game); });
}

// Off the display side's 32 ms grid and any round number of milliseconds, so
// that no pass or periodic wake-up falls on it by chance.
constexpr Milliseconds input_time{1'037};
// On virtual time a woken wait goes on 100 us after its wake-up (the
// simulated machine's wake latency); a wait that missed the wake-up would go
// on at its next periodic one, a second later at most.
constexpr Nanoseconds served_within = 2ms;

TEST(InputWaits, AKeyOrAStopEndsEachWaitWithin2Ms) {
  for (const auto& wait : waits) {
    SCOPED_TRACE(wait.name);
    {
      SimulatedMachine machine;
      machine.tap(input_time, 'k');
      const auto end = run_wait(machine, wait);
      EXPECT_GE(end.parked, input_time);
      EXPECT_LE(end.parked, input_time + served_within) << "the key";
    }
    {
      SimulatedMachine machine;
      machine.stop_at(input_time);
      const auto end = run_wait(machine, wait);
      EXPECT_GE(end.parked, input_time);
      EXPECT_LE(end.parked, input_time + served_within) << "the stop";
    }
  }
}

TEST(InputWaits, APauseWakesEachWaitWithin2MsAndHoldsItUntilAKeyEndsThePause) {
  for (const auto& wait : waits) {
    SCOPED_TRACE(wait.name);
    SimulatedMachine machine;
    machine.pause_at(input_time);
    machine.tap(2s, 'k');  // ends the pause and is consumed
    machine.tap(3s, 'k');  // ends the wait
    const auto end = run_wait(machine, wait);
    const auto& wake_ups = machine.wake_ups();
    const bool woken_by_pause = std::any_of(wake_ups.begin(), wake_ups.end(), [](auto time) {
      return time >= input_time && time <= input_time + served_within;
    });
    EXPECT_TRUE(woken_by_pause);
    EXPECT_GE(end.parked, Nanoseconds(3s));
    EXPECT_LE(end.parked, 3s + served_within);
  }
}

TEST(InputWaits, AWaitingOrPausedGameWakesAtMost20TimesASecond) {
  constexpr Milliseconds waited{10'000};
  constexpr std::size_t most_sleeps = 20 * 10;
  for (const bool paused : {false, true}) {
    for (const auto& wait : waits) {
      SCOPED_TRACE(std::string(wait.name) + (paused ? ", paused" : ""));
      SimulatedMachine machine;
      if (paused) machine.pause_at(1ms);
      machine.stop_at(waited);
      run_wait(machine, wait);
      EXPECT_LE(machine.game_thread_sleeps(), most_sleeps);
    }
  }
}

}  // namespace
