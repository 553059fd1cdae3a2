#pragma once
// The checkpoint that follows every step of the game: one read of the
// runtime's attention_flag, and only when it is set a call of
// poll_statement_events with the step's number. The number is made when the
// game is compiled, from the step's file and line.
#include <array>
#include <cstddef>
#include <cstdint>
#include <source_location>
#include <string_view>

#include "screen/runtime.h"

namespace game {

// The game's files that hold steps, each numbered by its place here from 1.
// A step's number is its file's number times 10,000 plus its line, so steps
// of different files never share a number. A step in a game file missing
// here, or on a line past 9,999, does not compile: add the file at the end.
// Steps outside the game's directory (a test's) have the file number 0.
inline constexpr std::array<std::string_view, 13> step_files = {
    "run_game.cpp",    "key_waits.cpp",      "printing.cpp",       "print_rows.cpp",
    "turn_screen.cpp", "locations.cpp",      "handle_command.cpp", "help_and_inventory.cpp",
    "movement.cpp",    "object_screens.cpp", "endings.cpp",        "read_command_line.cpp",
    "countdown.cpp",
};

inline constexpr int lines_per_step_file = 10'000;

// The game's directory as the compiler names it: that of this header.
consteval std::string_view game_directory() {
  const std::string_view header = std::source_location::current().file_name();
  return header.substr(0, header.find_last_of('/') + 1);
}

// The number of the step on a line of one of the game's files.
consteval int step_number(std::string_view file_name, std::uint_least32_t line) {
  if (line >= lines_per_step_file) throw "a step's line must be below 10,000";
  for (std::size_t at = 0; at < step_files.size(); ++at) {
    if (step_files[at] == file_name) {
      return static_cast<int>(at + 1) * lines_per_step_file + static_cast<int>(line);
    }
  }
  throw "the step's file is missing from step_files";
}

// A step, numbered where it stands in the source. Made implicitly from
// std::source_location::current() in a default argument, so that the place
// is the caller's line.
class Step {
 public:
  consteval Step(std::source_location where) : number_(number_at(where)) {}
  int number() const { return number_; }

 private:
  static consteval int number_at(std::source_location where) {
    const std::string_view path = where.file_name();
    const std::size_t name_at = path.find_last_of('/') + 1;
    if (path.substr(0, name_at) != game_directory()) {
      if (where.line() >= lines_per_step_file) throw "a step's line must be below 10,000";
      return static_cast<int>(where.line());
    }
    return step_number(path.substr(name_at), where.line());
  }

  int number_;
};

inline void checkpoint(screen::Runtime& runtime, Step step = std::source_location::current()) {
  if (runtime.attention_flag()) runtime.poll_statement_events(step.number());
}

}  // namespace game
