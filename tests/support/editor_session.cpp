/*
 * Runs the game's command line editor on a simulated machine and records each call. A record holds
 * the page drawn on entry, the times of entry and return, the text read, the cursor, the spare
 * page, and after the last call the keys left buffered. run_editor_session takes the game thread
 * through full start-up or a bare set-up. For each call it runs the session's hook, draws the turn
 * and the prompt, and reads a line; it then lingers, requests a stop and passes a checkpoint. The
 * other helpers pick out frames showing the countdown, read it, write text into a page copy, and
 * map virtual time to milliseconds of the day.
 */
#include "tests/support/editor_session.h"

#include <gtest/gtest.h>

#include "game/checkpoint.h"
#include "game/command_table.h"
#include "game/printing.h"
#include "game/read_command_line.h"
#include "tests/support/pages.h"

namespace sim {
namespace {

// The countdown occupies row 2, columns 32 to 42.
constexpr int countdown_row = 2;
constexpr int countdown_column = 32;
constexpr std::size_t countdown_width = 11;

// Start-up without its introduction: the state's values and the page, then
// the session's deadline or, without one, the countdown started now.
void set_up_without_introduction(game::Game& game, const EditorSession& session) {
  game::set_up_state_and_page(game);
  if (session.deadline_time) {
    game.state.deadline_time = *session.deadline_time;
  } else {
    game::start_countdown(game);
  }
}

// One turn's page, as the turn loop and the command handler draw it.
void draw_turn_with_prompt(game::Game& game) {
  game::draw_turn(game);
  game::print_without_ending_line(game, game::prompt);
}

std::vector<std::string> drain_buffered_keys(screen::Runtime& runtime) {
  std::vector<std::string> keys;
  for (std::string key; !(key = runtime.take_buffered_key()).empty();) keys.push_back(key);
  return keys;
}

}  // namespace

EditorSessionResult run_editor_session(SimulatedMachine& machine, const EditorSession& session) {
  EditorSessionResult result{};
  // Outside the game thread's entry, so that it outlives a call that never returns.
  game::Game game{machine.runtime(), {}};
  result.end = machine.run([&](screen::Runtime& runtime) {
    if (session.start_up) {
      game::start_up(game);
    } else {
      set_up_without_introduction(game, session);
    }
    // Set after the set-up, so that the turns are drawn at the session's location.
    game.state.location = session.location;
    for (int call = 0; call < session.calls; ++call) {
      if (session.before_turn) session.before_turn(game, call);
      draw_turn_with_prompt(game);
      EditorCall record;
      // Taken before the editor runs, so it shows what the editor was entered with.
      record.entry_page = drawn_page(runtime);
      record.entered_at = machine.now();
      result.last_call_entered_at = record.entered_at;
      record.text = game::read_command_line(game);
      record.returned_at = machine.now();
      record.cursor_row = runtime.get_cursor_row();
      record.cursor_column = runtime.get_cursor_column();
      // Earlier calls leave the buffer to the next call's flush, as a turn would.
      if (call + 1 == session.calls) record.buffered_keys = drain_buffered_keys(runtime);
      runtime.copy_screen_page(1, 0);
      record.spare_page = drawn_page(runtime);
      result.calls.push_back(std::move(record));
    }
    machine.sleep_for(session.linger);
    runtime.request_stop();
    // Gives the game thread a checkpoint after the stop request.
    game::checkpoint(runtime);
  });
  // Read after run returns, which is why the game object lives outside the entry.
  result.state = game.state;
  return result;
}

EditorSessionResult run_editor_typing(SimulatedMachine& machine, std::string_view typed,
                                      std::optional<double> deadline) {
  // The whole text is typed at one second of virtual time.
  machine.type(Milliseconds(1000), typed);
  EditorSession session;
  session.deadline_time = deadline;
  return run_editor_session(machine, session);
}

FirstPass first_pass_of(const SimulatedMachine& machine, Nanoseconds entered_at) {
  const auto passes = pass_frames(machine, entered_at, machine.now());
  // Fewer than two passes, or a second pass drawn by the display side, fails the test and yields
  // an empty result; otherwise the result holds the second pass's time less one pass period, then
  // the first pass's time.
  if (passes.size() < 2 || passes[1].by_display_side) {
    ADD_FAILURE() << "the call ran " << passes.size() << " passes, the second one not at once";
    return {};
  }
  return {passes[1].time - pass_period, passes[0].time};
}

std::vector<RecordedFrame> pass_frames(const SimulatedMachine& machine, Nanoseconds from,
                                       Nanoseconds to) {
  std::vector<RecordedFrame> passes;
  for (const RecordedFrame& frame : machine.frames()) {
    // Frames at either bound count, and only frames showing a countdown are passes.
    if (frame.time < from || frame.time > to) continue;
    if (shows_countdown(frame.image)) passes.push_back(frame);
  }
  return passes;
}

std::string countdown_shown(const screen::PageImage& page) {
  return page.row_text(countdown_row).substr(countdown_column - 1, countdown_width);
}

bool shows_countdown(const screen::PageImage& page) {
  const std::string shown = countdown_shown(page);
  // For example "   4: 7.250" matches, while a letter in any digit place or a missing ':' or '.'
  // does not.
  constexpr std::string_view form = " bbd:bd.ddd";  // b: a blank or a digit, d: a digit
  for (std::size_t at = 0; at < form.size(); ++at) {
    const char character = shown[at];
    const bool digit = character >= '0' && character <= '9';
    const bool matches = form[at] == 'd'   ? digit
                         : form[at] == 'b' ? digit || character == ' '
                                           : character == form[at];
    if (!matches) return false;
  }
  return true;
}

screen::PageImage with_text(screen::PageImage page, int row, int column, std::string_view text) {
  for (const char byte : text) {
    // Columns run on with no bound check, so the text must end by column 80; each cell keeps its
    // colours, and only its character changes.
    auto& cell = page.cells[static_cast<std::size_t>(screen::cell_index(row, column++))];
    screen::Cell drawn = screen::unpack_cell(cell);
    drawn.character = static_cast<std::uint8_t>(byte);
    cell = screen::pack_cell(drawn);
  }
  return page;
}

std::int64_t milliseconds_of_day_at(std::int64_t wall_start, Nanoseconds time) {
  // Wraps at 86,400,000 ms, one day: a start of 86,399,000 plus 2 s of virtual time gives 1,000.
  return (wall_start + std::chrono::duration_cast<Milliseconds>(time).count()) % 86'400'000;
}

}  // namespace sim
