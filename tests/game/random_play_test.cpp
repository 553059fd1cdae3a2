// Random play: seeded streams of keys through the whole game in virtual
// time, checking every turn and how the game ends.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <random>
#include <vector>

#include "game/game.h"
#include "screen/key_codes.h"
#include "tests/support/expected_pages.h"
#include "tests/support/pages.h"
#include "tests/support/player.h"
#include "tests/support/simulated_machine.h"

namespace {

using namespace std::chrono_literals;
namespace keys = screen::keys;

constexpr std::array<std::string_view, 27> command_words = {
    "NORTH",     "N",          "GO NORTH", "EAST",   "E",         "GO EAST",       "SOUTH",
    "S",         "GO SOUTH",   "WEST",     "W",      "GO WEST",   "HELP",          "H",
    "INVENTORY", "I",          "INV",      "ITEMS",  "USE SWORD", "EXAMINE SWORD", "EXAMINE DEVIL",
    "RUN AWAY",  "TAKE SWORD", "DRINK",    "UNLOCK", "GO  NORTH", "NORTHEAST",
};
constexpr std::array<std::string_view, 4> quit_words = {"QUIT", "Q", "END", "EXIT"};
constexpr std::array<int, 12> ignored_keys = {'1',       '?',          '.',       '-',
                                              keys::tab, keys::escape, keys::f1,  keys::f12,
                                              keys::up,  keys::left,   keys::del, keys::home};
constexpr std::array<int, 7> modifier_keys = {keys::left_shift, keys::right_shift, keys::left_ctrl,
                                              keys::left_alt,   keys::caps_lock,   keys::num_lock,
                                              keys::scroll_lock};

// A seeded stream of key presses: mostly command words in either case,
// with stray letters, spaces, Backspace, Enter, keys that the editor
// ignores and modifiers pressed alone.
class RandomKeys {
 public:
  explicit RandomKeys(unsigned seed) : random_(seed) {}

  std::vector<int> next_burst() {
    std::vector<int> burst;
    const int kind = pick(100);
    if (kind < 45) {
      const bool quit = pick(300) == 0;
      const std::string_view word = quit ? quit_words[pick_index(quit_words.size())]
                                         : command_words[pick_index(command_words.size())];
      if (pick(4) == 0) burst.push_back(keys::space);
      for (const char letter : word) burst.push_back(pick(3) == 0 ? lower(letter) : letter);
      if (pick(4) == 0) burst.push_back(keys::space);
      if (pick(5) != 0) burst.push_back(keys::enter);
    } else if (kind < 60) {
      for (int count = 1 + pick(6); count > 0; --count) burst.push_back('a' + pick(26));
    } else if (kind < 68) {
      burst.push_back(keys::space);
    } else if (kind < 76) {
      burst.push_back(keys::backspace);
    } else if (kind < 88) {
      burst.push_back(keys::enter);
    } else if (kind < 95) {
      burst.push_back(ignored_keys[pick_index(ignored_keys.size())]);
    } else {
      burst.push_back(modifier_keys[pick_index(modifier_keys.size())]);
    }
    return burst;
  }

  // The gap before the next key: quick typing and slower thought.
  std::chrono::milliseconds next_gap() { return std::chrono::milliseconds(20 + pick(230)); }

 private:
  int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  std::size_t pick_index(std::size_t size) {
    return static_cast<std::size_t>(pick(static_cast<int>(size)));
  }
  static int lower(char letter) { return letter == ' ' ? keys::space : letter - 'A' + 'a'; }

  std::mt19937 random_;
};

bool is_turn_page(const screen::PageImage& page) {
  return page.row_text(18).starts_with("If you are stuck just type HELP.");
}

bool countdown_shown(const screen::PageImage& page) {
  return page.row_text(2).substr(31, 11) != std::string(11, ' ');
}

// Everything typed on a turn page, from the prompt's column 3 to row 29.
bool typed_text_is_letters_and_spaces(const screen::PageImage& page, int prompt) {
  for (int row = prompt; row <= 29; ++row) {
    const std::string text = page.row_text(row);
    for (std::size_t column = row == prompt ? 2 : 0; column < text.size(); ++column) {
      const char c = text[column];
      if (c != ' ' && (c < 'A' || c > 'Z')) return false;
    }
  }
  return page.row_text(prompt).starts_with("> ");
}

// The simulated machine plays on one thread, so ThreadSanitizer has no
// second thread to watch here and only slows the play down; its build plays
// the first three streams, every other build all of them.
#if defined(__SANITIZE_THREAD__)
constexpr int seeds = 3;
#else
constexpr int seeds = 16;
#endif

enum class WayOut { quit, sword, run_away, time_out, stop, unknown };

// Judged by the page the game drew last: a key pressed within a frame of the
// prompt ends the program before the window shows it.
WayOut way_out_of(const screen::PageImage& drawn, std::chrono::nanoseconds end_time,
                  std::chrono::milliseconds stop) {
  if (end_time >= stop) return WayOut::stop;
  const std::string page = drawn.to_string();
  if (page == sim::sword_ending_page(true)) return WayOut::sword;
  if (page == sim::run_away_ending_page()) return WayOut::run_away;
  if (page == sim::time_out_page(true)) return WayOut::time_out;
  const std::string shown = sim::command_shown(drawn);
  const std::string command = shown.substr(std::min(shown.size(), shown.find_first_not_of(' ')));
  const bool quit_word =
      std::find(quit_words.begin(), quit_words.end(), command) != quit_words.end();
  if (is_turn_page(drawn) && quit_word && drawn.row_text(30).starts_with(sim::program_end_prompt)) {
    return WayOut::quit;
  }
  return WayOut::unknown;
}

TEST(RandomPlay, SeededKeyStreamsKeepTheGameOnTheRoadAndEndOnlyByItsWaysOut) {
  constexpr int keys_per_stream = 5000;
  long keys_played = 0;
  long turns = 0;
  std::array<int, 6> ways_out{};
  for (unsigned seed = 1; seed <= seeds; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    sim::SimulatedMachine machine;
    machine.keep_frames(false);
    long bad_frames = 0;
    machine.on_frame([&](const sim::RecordedFrame& frame) {
      if (!is_turn_page(frame.image)) return;
      const int location = sim::location_shown(frame.image);
      if (location < 1 || location > 9 ||
          !typed_text_is_letters_and_spaces(frame.image, sim::prompt_row(location))) {
        if (bad_frames++ == 0)
          ADD_FAILURE() << "at " << frame.time.count() << " ns:\n" << frame.image.to_string();
        return;
      }
      // Each turn's editor hands display over once, right after its first
      // pass has shown the countdown with nothing typed.
      if (frame.by_display_side && countdown_shown(frame.image) &&
          sim::command_shown(frame.image).empty()) {
        ++turns;
      }
    });
    RandomKeys random(seed);
    std::vector<std::chrono::milliseconds> key_times;
    std::chrono::milliseconds time = 500ms;
    machine.tap(time, 'x');  // the introduction
    while (key_times.size() < keys_per_stream) {
      for (const int key : random.next_burst()) {
        time += random.next_gap();
        machine.tap(time, key, 30ms);
        key_times.push_back(time);
      }
    }
    const auto stop = time + 2s;
    machine.stop_at(stop);
    const auto end = machine.run(game::run_game_thread);
    EXPECT_EQ(end.status, 0);
    EXPECT_FALSE(machine.hit_limit());
    const auto drawn = sim::drawn_page(machine.runtime());
    const WayOut way = way_out_of(drawn, end.time, stop);
    EXPECT_NE(way, WayOut::unknown) << drawn.to_string();
    ++ways_out[static_cast<std::size_t>(way)];
    keys_played += std::count_if(key_times.begin(), key_times.end(),
                                 [&](auto key_time) { return key_time < end.time; });
  }
  std::cout << "[ random play ] " << seeds << " streams, " << keys_played << " keys, " << turns
            << " turns; ways out: quit " << ways_out[0] << ", sword " << ways_out[1]
            << ", run away " << ways_out[2] << ", time-out " << ways_out[3] << ", stop "
            << ways_out[4] << "\n";
  EXPECT_GT(turns, seeds);
}

}  // namespace
