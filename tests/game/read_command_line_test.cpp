// The timed line editor: what a call returns, what each pass shows, the
// flush of the key stores, long texts, the display hand-over and the stop.
#include "game/read_command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "screen/key_codes.h"
#include "tests/support/editor_session.h"
#include "tests/support/pages.h"
#include "tests/support/simulated_machine.h"

namespace {

using namespace std::chrono_literals;
using sim::EditorSession;
using sim::Milliseconds;
using sim::Nanoseconds;
using sim::SimulatedMachine;
namespace keys = screen::keys;

constexpr int prompt_row = 21;  // location 1's turn page

// The ring entries of keys tapped one after another: each a press and its
// release; '\n' is Enter and '\b' Backspace.
std::vector<int> taps(std::string_view typed) {
  std::vector<int> entries;
  for (const char character : typed) {
    const int code = character == '\n'   ? keys::enter
                     : character == '\b' ? keys::backspace
                                         : static_cast<unsigned char>(character);
    entries.push_back(code);
    entries.push_back(-code);
  }
  return entries;
}

// The first pass whose frame shows the tap at this place among the taps (1
// for the first): a pass shows the text that the entries taken before it
// made, and each tap is a press and a release.
constexpr std::size_t first_pass_showing_tap(std::size_t tap) { return 2 * tap - 1; }

// The number of passes that take the entries up to and including Enter's press.
std::size_t passes_through_enter(const std::vector<int>& entries) {
  return static_cast<std::size_t>(std::find(entries.begin(), entries.end(), keys::enter) -
                                  entries.begin()) +
         1;
}

// Delivers the entries all at one virtual time, in order, as the window's
// key handlers would for keys typed faster than the editor takes them.
void deliver_at(SimulatedMachine& machine, Milliseconds time, const std::vector<int>& entries) {
  for (const int entry : entries) {
    if (entry > 0) {
      machine.press(time, entry);
    } else {
      machine.release(time, -entry);
    }
  }
}

// The text shown after the prompt on a short line.
std::string shown_after_prompt(const screen::PageImage& page) {
  const std::string row = page.row_text(prompt_row).substr(2);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

// The texts that the pass frames from a time on show after the prompt.
std::vector<std::string> shown_texts(const std::vector<sim::RecordedFrame>& passes) {
  std::vector<std::string> texts;
  for (const auto& frame : passes) texts.push_back(shown_after_prompt(frame.image));
  return texts;
}

// The page with a pass frame's own countdown written over it (the
// countdown's values are proven on their own).
screen::PageImage with_countdown_of(const screen::PageImage& page,
                                    const sim::RecordedFrame& frame) {
  return sim::with_text(page, 2, 32, sim::countdown_shown(frame.image));
}

// The expected pass frame: the turn page with the text at row, column.
std::string turn_page_showing(const screen::PageImage& entry, const sim::RecordedFrame& frame,
                              int row, int column, std::string_view text) {
  return with_countdown_of(sim::with_text(entry, row, column, text), frame).to_string();
}

// The alphabet over and over from the letter first, count letters long.
std::string alphabet_run(std::size_t count, char first) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += static_cast<char>(first + i % 26);
  return text;
}

TEST(ReadCommandLine,
     EnterAsTheFirstKeyReturnsTheEmptyTextAndItsFrameShowsThePromptAndTheCountdown) {
  SimulatedMachine machine;
  machine.type(500ms, "\n");
  const auto session = sim::run_editor_session(machine, {});
  ASSERT_EQ(session.calls.size(), 1u);
  const sim::EditorCall& call = session.calls[0];
  EXPECT_EQ(call.text, "");
  const auto passes = sim::pass_frames(machine, call.entered_at, call.returned_at);
  ASSERT_FALSE(passes.empty());
  const screen::PageImage& enter_pass = passes.back().image;
  EXPECT_EQ(call.entry_page.row_text(prompt_row).substr(0, 3), ">  ");
  EXPECT_EQ(enter_pass.to_string(),
            turn_page_showing(call.entry_page, passes.back(), prompt_row, 3, ""));
  EXPECT_TRUE(sim::all_cells_coloured(enter_pass, 7, 0));
  EXPECT_EQ(sim::countdown_shown(enter_pass).substr(0, 8), "   9:59.");
}

// Keys delivered at once are taken one ring entry per pass, so Enter's press
// is taken by the pass whose number is its place among the entries.
TEST(ReadCommandLine, AcceptsLettersSpaceAndBackspaceIgnoresEveryOtherKeyAndEachEntrySpendsAPass) {
  struct Case {
    std::string_view what;
    std::vector<int> entries;
    std::string text;
    std::string shown;  // after the prompt, without trailing blanks
  };
  std::vector<int> ignored = taps("x19?!@[`{~\t\x1b\x7f\xe9");
  for (const int code : {keys::del, keys::up, keys::down, keys::left, keys::right, keys::home,
                         keys::f1, keys::f10, keys::f12}) {
    ignored.insert(ignored.end(), {code, -code});
  }
  ignored.insert(ignored.end(), {keys::enter});
  const Case cases[] = {
      {"lower-case letters", taps("abc\n"), "ABC", "ABC"},
      {"letters and a space as typed", taps("Go North\n"), "GO NORTH", "GO NORTH"},
      {"spaces stay where they were typed", taps("  a  b \n"), "  A  B ", "  A  B"},
      {"Backspace on the empty text", taps("\b\n"), "", ""},
      {"Backspace after three letters", taps("abc\b\n"), "AB", "AB"},
      {"digits, punctuation, control, extended and function keys", ignored, "X", "X"},
      {"a capital typed with Shift",
       {keys::left_shift, 'A', -'A', -keys::left_shift, keys::enter},
       "A",
       "A"},
  };
  for (const Case& c : cases) {
    SimulatedMachine machine;
    deliver_at(machine, 500ms, c.entries);
    const auto session = sim::run_editor_session(machine, {});
    ASSERT_EQ(session.calls.size(), 1u) << c.what;
    EXPECT_EQ(session.calls[0].text, c.text) << c.what;
    const auto passes = sim::pass_frames(machine, Nanoseconds(500ms), session.calls[0].returned_at);
    EXPECT_EQ(passes.size(), passes_through_enter(c.entries)) << c.what;
    ASSERT_FALSE(passes.empty()) << c.what;
    EXPECT_EQ(shown_after_prompt(passes.back().image), c.shown)
        << c.what << ": the pass that takes Enter shows the whole text";
  }
}

TEST(ReadCommandLine, KeyIsFirstShownInTheFrameOfTheNextPass) {
  SimulatedMachine machine;
  deliver_at(machine, 500ms, taps("ab\b\n"));
  const auto session = sim::run_editor_session(machine, {});
  ASSERT_EQ(session.calls.size(), 1u);
  const auto passes = sim::pass_frames(machine, Nanoseconds(500ms), session.calls[0].returned_at);
  // Pass by pass: a, its release, b, its release, Backspace, its release, Enter.
  EXPECT_EQ(shown_texts(passes), (std::vector<std::string>{"", "A", "A", "AB", "AB", "A", "A"}));
}

TEST(ReadCommandLine, FirstPassIsShownByTheDisplaySidesAcknowledgementLaterPassesAtOnce) {
  SimulatedMachine machine;
  machine.type(1s, "\n");
  const auto session = sim::run_editor_session(machine, {});
  ASSERT_EQ(session.calls.size(), 1u);
  const auto passes =
      sim::pass_frames(machine, session.calls[0].entered_at, session.calls[0].returned_at);
  ASSERT_GE(passes.size(), 3u);
  EXPECT_TRUE(passes[0].by_display_side);
  EXPECT_LT(passes[1].time - passes[0].time, sim::pass_period)
      << "the first pass waited for the display side";
  for (std::size_t i = 1; i < passes.size(); ++i) {
    EXPECT_FALSE(passes[i].by_display_side) << "pass " << i;
    if (i >= 2) {
      const auto gap = passes[i].time - passes[i - 1].time;
      EXPECT_TRUE(gap == sim::pass_period || gap == sim::pass_period + 1ns)
          << "pass " << i << ": " << gap.count();
    }
  }
  std::size_t frames_while_editing = 0;
  for (const auto& frame : machine.frames()) {
    if (frame.time >= passes[0].time && frame.time <= session.calls[0].returned_at) {
      ++frames_while_editing;
    }
  }
  EXPECT_EQ(frames_while_editing, passes.size()) << "no frame but the passes' own";
}

TEST(ReadCommandLine, RunsAtMost30PassesInAnySecond) {
  SimulatedMachine machine;
  machine.type(300ms, "slowly typed words then enter", 150ms);
  machine.type(6s, "\n");
  const auto session = sim::run_editor_session(machine, {});
  ASSERT_EQ(session.calls.size(), 1u);
  std::vector<Nanoseconds> manual;
  for (const auto& frame : machine.frames()) {
    if (!frame.by_display_side) manual.push_back(frame.time);
  }
  ASSERT_GT(manual.size(), 150u);
  for (std::size_t first = 0; first < manual.size(); ++first) {
    std::size_t in_second = 0;
    for (std::size_t i = first; i < manual.size() && manual[i] < manual[first] + 1s; ++i) {
      ++in_second;
    }
    EXPECT_LE(in_second, 30u) << "the second from frame " << first;
  }
  std::size_t from_1s_to_5s = 0;
  for (const auto time : manual) from_1s_to_5s += time >= 1s && time < 5s;
  EXPECT_EQ(from_1s_to_5s, 120u) << "the schedule keeps the full rate";
  EXPECT_EQ(session.calls[0].text, "SLOWLY TYPED WORDS THEN ENTER");
}

TEST(ReadCommandLine, TwentyLettersTypedInHalfASecondAllArriveInOrderOverFortyPasses) {
  SimulatedMachine machine;
  const std::string typed = "thequickbrownfoxjump";
  machine.type(500ms, typed, 25ms);  // 20 taps in 500 ms, each held 12 ms
  machine.type(3s, "\n");
  const auto session = sim::run_editor_session(machine, {});
  ASSERT_EQ(session.calls.size(), 1u);
  EXPECT_EQ(session.calls[0].text, "THEQUICKBROWNFOXJUMP");
  const auto passes = sim::pass_frames(machine, Nanoseconds(500ms), session.calls[0].returned_at);
  const auto texts = shown_texts(passes);
  std::size_t first_complete = texts.size();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(std::string_view("THEQUICKBROWNFOXJUMP").substr(0, texts[i].size()), texts[i])
        << "pass " << i << " shows a prefix of the typed text";
    if (i > 0) {
      EXPECT_GE(texts[i].size(), texts[i - 1].size()) << "pass " << i;
    }
    if (texts[i].size() == typed.size() && first_complete == texts.size()) first_complete = i;
  }
  EXPECT_EQ(first_complete, first_pass_showing_tap(20));
  ASSERT_LT(first_complete, passes.size());
  EXPECT_GE(passes[first_complete].time - passes[0].time, 1299ms);
  EXPECT_LE(passes[first_complete].time - passes[0].time, 1301ms);
}

TEST(ReadCommandLine, WhenItReturnsTheCursorIsOnRow3TheSparePageHoldsTheTurnAndDisplayIsAutomatic) {
  SimulatedMachine machine;
  machine.type(1s, "letters typed for the command\n", 60ms);
  const auto session = sim::run_editor_session(machine, {});
  ASSERT_EQ(session.calls.size(), 1u);
  const sim::EditorCall& call = session.calls[0];
  EXPECT_EQ(call.text, "LETTERS TYPED FOR THE COMMAND");
  EXPECT_EQ(call.cursor_row, 3);
  EXPECT_EQ(call.cursor_column, 1);
  EXPECT_EQ(call.spare_page.to_string(), call.entry_page.to_string());
  // The character buffer kept the first 15 keys of the command, as typed.
  const std::vector<std::string> first_15 = {"l", "e", "t", "t", "e", "r", "s", " ",
                                             "t", "y", "p", "e", "d", " ", "f"};
  EXPECT_EQ(call.buffered_keys, first_15);
  bool display_side_built_after_return = false;
  for (const auto& frame : machine.frames()) {
    if (frame.time > call.returned_at && frame.by_display_side) {
      display_side_built_after_return = true;
    }
  }
  EXPECT_TRUE(display_side_built_after_return);
}

TEST(ReadCommandLine, FlushDiscardsKeysTypedBeforeTheCallFromBothKeyStores) {
  SimulatedMachine machine;
  machine.type(50ms, "help me now xyz", 10ms);  // while another screen was up
  machine.type(1s, "ok\n");
  EditorSession session;
  session.before_turn = [&](game::Game&, int) { machine.sleep_for(300ms); };
  const auto result = sim::run_editor_session(machine, session);
  ASSERT_EQ(result.calls.size(), 1u);
  EXPECT_EQ(result.calls[0].text, "OK");
  EXPECT_EQ(result.calls[0].buffered_keys, (std::vector<std::string>{"o", "k", "\r"}));
}

TEST(ReadCommandLine, LetterTypedRightAfterEnterIsLeftOutAndTheNextCallDiscardsIt) {
  SimulatedMachine machine;
  deliver_at(machine, 500ms, {'a', -'a', 'b', -'b', keys::enter, 'x', -'x', -keys::enter});
  machine.type(2s, "c\n");
  EditorSession session;
  session.calls = 2;
  const auto result = sim::run_editor_session(machine, session);
  ASSERT_EQ(result.calls.size(), 2u);
  EXPECT_EQ(result.calls[0].text, "AB");
  EXPECT_EQ(result.calls[1].text, "C");
  EXPECT_EQ(result.calls[1].buffered_keys, (std::vector<std::string>{"c", "\r"}))
      << "the second call's flush emptied the buffer of the first call's keys";
}

TEST(ReadCommandLine, SeventyNinthCharacterMovesTheTextToTheNextRowAndBackspaceMovesItBack) {
  SimulatedMachine machine;
  const std::vector<int> entries = taps(alphabet_run(79, 'a') + "\b\n");
  deliver_at(machine, 500ms, entries);
  const auto session = sim::run_editor_session(machine, {});
  ASSERT_EQ(session.calls.size(), 1u);
  const std::string typed_78 = alphabet_run(78, 'A');
  EXPECT_EQ(session.calls[0].text, typed_78);
  const auto passes = sim::pass_frames(machine, Nanoseconds(500ms), session.calls[0].returned_at);
  ASSERT_EQ(passes.size(), passes_through_enter(entries));
  const auto& entry = session.calls[0].entry_page;
  const auto on_prompt_row = [&](std::size_t pass) {
    return turn_page_showing(entry, passes[pass], prompt_row, 3, typed_78);
  };
  const std::size_t shows_78 = first_pass_showing_tap(78);
  const std::size_t shows_79 = first_pass_showing_tap(79);
  const std::size_t shows_backspace = first_pass_showing_tap(80);
  EXPECT_EQ(passes[shows_78].image.to_string(), on_prompt_row(shows_78)) << "78 end in column 80";
  EXPECT_EQ(passes[shows_79].image.to_string(),
            turn_page_showing(entry, passes[shows_79], prompt_row + 1, 1, alphabet_run(79, 'A')))
      << "the 79th moves the whole text below the prompt";
  EXPECT_EQ(passes[shows_backspace].image.to_string(), on_prompt_row(shows_backspace))
      << "Backspace moves it back";
}

// The page scrolled up by one row in rows 1 to 29, as a line end on row 29 leaves it.
screen::PageImage scrolled_once(const screen::PageImage& page) {
  screen::PageImage scrolled = page;
  for (int row = 1; row <= 28; ++row) {
    for (int column = 1; column <= 80; ++column) {
      scrolled.cells[static_cast<std::size_t>(screen::cell_index(row, column))] =
          page.cells[static_cast<std::size_t>(screen::cell_index(row + 1, column))];
    }
  }
  return sim::with_text(scrolled, 29, 1, std::string(80, ' '));
}

TEST(ReadCommandLine, From481CharactersBelowAPromptOnRow22EveryFrameShowsThePageScrolledOnce) {
  SimulatedMachine machine;
  const std::vector<int> entries = taps(alphabet_run(481, 'a') + "\b\n");
  deliver_at(machine, 500ms, entries);
  EditorSession session;
  session.location = 4;  // a two-line description puts the prompt on row 22
  const auto result = sim::run_editor_session(machine, session);
  ASSERT_EQ(result.calls.size(), 1u);
  const auto& entry = result.calls[0].entry_page;
  ASSERT_EQ(entry.row_text(22).substr(0, 2), "> ");
  const auto passes = sim::pass_frames(machine, Nanoseconds(500ms), result.calls[0].returned_at);
  ASSERT_EQ(passes.size(), passes_through_enter(entries));
  const std::string typed_481 = alphabet_run(481, 'A');

  // The text from column 1 of each row from first_row on, 80 characters a row.
  const auto text_from = [&](screen::PageImage page, int first_row, std::size_t length) {
    for (std::size_t at = 0; at < length; at += 80) {
      page = sim::with_text(page, first_row + static_cast<int>(at / 80), 1,
                            typed_481.substr(at, std::min<std::size_t>(80, length - at)));
    }
    return page;
  };
  const auto unscrolled_480 = text_from(entry, 23, 480);
  const std::size_t shows_480 = first_pass_showing_tap(480);
  EXPECT_EQ(passes[shows_480].image.to_string(),
            with_countdown_of(unscrolled_480, passes[shows_480]).to_string())
      << "480 characters end in column 80 of row 28";
  const auto scrolled_481 = text_from(scrolled_once(entry), 22, 481);
  // The pass after the 481st press, and the one after its release.
  const std::size_t shows_481 = first_pass_showing_tap(481);
  for (const std::size_t pass : {shows_481, shows_481 + 1}) {
    EXPECT_EQ(passes[pass].image.to_string(),
              with_countdown_of(scrolled_481, passes[pass]).to_string())
        << "pass " << pass;
  }
  const std::size_t shows_backspace = first_pass_showing_tap(482);
  EXPECT_EQ(passes[shows_backspace].image.to_string(),
            with_countdown_of(unscrolled_480, passes[shows_backspace]).to_string())
      << "Backspace: the restored page is not scrolled";
  EXPECT_EQ(result.calls[0].text, alphabet_run(480, 'A'));
}

TEST(ReadCommandLine, ClosingTheWindowWhileTheEditorRunsEndsTheProgramPromptly) {
  SimulatedMachine machine;
  machine.type(500ms, "nor");
  machine.stop_at(1s);
  const auto result = sim::run_editor_session(machine, {});
  EXPECT_TRUE(result.calls.empty());
  EXPECT_FALSE(machine.hit_limit());
  EXPECT_EQ(result.end.status, 0);
  EXPECT_LT(result.end.time, 1s + 40ms);
}

TEST(ReadCommandLine, ClosingTheWindowWhileTheFirstPassWaitsForTheDisplaySideEndsTheProgram) {
  // A first run finds when the first pass ran and when the display side
  // acknowledged it; the window is then closed between the two.
  SimulatedMachine learning;
  const auto learned = sim::run_editor_typing(learning, "\n");
  ASSERT_EQ(learned.calls.size(), 1u);
  const sim::FirstPass first_pass = sim::first_pass_of(learning, learned.calls[0].entered_at);
  const auto stop = std::chrono::ceil<Milliseconds>(first_pass.ran_at + 1ns);
  ASSERT_LT(stop, first_pass.shown_at) << "the first pass must wait at least a millisecond";

  SimulatedMachine machine;
  machine.stop_at(stop);
  const auto result = sim::run_editor_session(machine, {});
  EXPECT_TRUE(result.calls.empty());
  EXPECT_FALSE(machine.hit_limit());
  EXPECT_EQ(result.end.status, 0);
  EXPECT_LT(result.end.time, stop + 40ms);
  EXPECT_TRUE(sim::pass_frames(machine, 0ns, result.end.time).empty())
      << "the display side builds no frame once the stop is asked";
}

}  // namespace
