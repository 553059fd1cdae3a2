#pragma once
// A fixture for the timed line editor: on a simulated machine, one turn per
// editor call (the real turn page of a location with the prompt "> " after
// it), then read_command_line, recording what each call returned and left
// behind. Keys, stops and other screens are scripted on the machine.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "screen/page_image.h"
#include "tests/support/simulated_machine.h"

namespace sim {

// The editor's pass period at 30 passes a second, to the nanosecond below.
inline constexpr Nanoseconds pass_period{1'000'000'000 / 30};

struct EditorSession {
  int location = 1;                     // whose turn page is drawn: prompt row 21 (1-3) or 22
  int calls = 1;                        // read_command_line calls, one per turn
  bool start_up = false;                // run game::start_up first; the script types its key
  std::optional<double> deadline_time;  // without start_up; default: time of day at start + 600
  // Another screen shown before a turn, e.g. one that waits for a key.
  std::function<void(game::Game&, int call)> before_turn;
  Milliseconds linger{100};  // virtual time spent after the last call, before the stop
};

struct EditorCall {
  std::string text;                        // what read_command_line returned
  int cursor_row = 0;                      // the cursor right after the return
  int cursor_column = 0;                   //
  std::vector<std::string> buffered_keys;  // the last call's: the character buffer after it
  screen::PageImage entry_page;            // the page as the call found it
  screen::PageImage spare_page;            // what page 1 held after the return
  Nanoseconds entered_at{};                // virtual time of the call
  Nanoseconds returned_at{};               // virtual time of its return
};

struct EditorSessionResult {
  game::GameState state;                            // the game state when the program ended
  std::vector<EditorCall> calls;                    // the calls that returned, in order
  std::optional<Nanoseconds> last_call_entered_at;  // the last call entered, returned or not
  ProgramEnd end;                                   // how the program ended
};

// Runs the session to the end of the program: after the last call it
// lingers, then closes the window. A time-out or a scripted stop ends it
// earlier.
EditorSessionResult run_editor_session(SimulatedMachine& machine, const EditorSession& session);

// Types the text from one second on and runs the editor once, with the
// given deadline or, without one, the countdown started with the session.
EditorSessionResult run_editor_typing(SimulatedMachine& machine, std::string_view typed,
                                      std::optional<double> deadline = std::nullopt);

// The first edit pass of the call entered at entered_at. It reads the clock
// as it starts, but its frame waits for the display side's acknowledgement;
// the second pass follows one period after it on the limiter's schedule.
struct FirstPass {
  Nanoseconds ran_at;    // when it started and read the clock
  Nanoseconds shown_at;  // when the display side built its frame
};
// Adds a test failure and returns zero times when the call ran fewer than
// two passes.
FirstPass first_pass_of(const SimulatedMachine& machine, Nanoseconds entered_at);

// The frames built in [from, to] that show a countdown, one per edit pass:
// the turn page leaves columns 32 to 42 of row 2 blank, every pass fills them.
std::vector<RecordedFrame> pass_frames(const SimulatedMachine& machine, Nanoseconds from,
                                       Nanoseconds to);

// The 11 countdown characters of a page (row 2, columns 32 to 42).
std::string countdown_shown(const screen::PageImage& page);
// True when they have the countdown's form, " mmm:ss.ddd" with blanks for
// leading zeros.
bool shows_countdown(const screen::PageImage& page);

// The page with text written over it from row, column, on the same row.
screen::PageImage with_text(screen::PageImage page, int row, int column, std::string_view text);

// The whole milliseconds of a time of day that a clock started at
// wall_start reads at virtual time.
std::int64_t milliseconds_of_day_at(std::int64_t wall_start, Nanoseconds time);

}  // namespace sim
