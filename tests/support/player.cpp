#include "tests/support/player.h"

#include <array>

#include "tests/support/expected_pages.h"

namespace sim {
namespace {
// Enough for the editor to take the Enter, the command to show its screen
// and the next turn's editor to start, with a wide margin.
constexpr Milliseconds settle_time(300);
// The first turn starts at the introduction's key; typing waits this long.
constexpr Milliseconds first_turn_settle(500);
// From location 1: the command that leads on from location k is step k - 1.
constexpr std::array<std::string_view, 8> road_from_start = {"E", "N", "E", "S",
                                                             "S", "S", "W", "S"};
}  // namespace

Player::Player(SimulatedMachine& machine, Milliseconds introduction_key)
    : machine_(machine), next_input_(introduction_key + first_turn_settle) {
  machine_.tap(introduction_key, 'x');
}

Milliseconds Player::command(std::string_view text) {
  last_enter_ = machine_.type(next_input_, std::string(text) + "\n") - Milliseconds(100);
  next_input_ = last_enter_ + settle_time;
  return next_input_ - Milliseconds(1);
}

Milliseconds Player::key(int code) {
  machine_.tap(next_input_, code);
  next_input_ += settle_time;
  return next_input_ - Milliseconds(1);
}

void Player::walk_to(int location) {
  for (int step = 1; step < location; ++step) {
    command(road_from_start[static_cast<std::size_t>(step - 1)]);
  }
}

int location_shown(const screen::PageImage& page) {
  const std::string first_row = page.row_text(20);
  for (std::size_t index = 0; index < description_rows.size(); ++index) {
    const std::string_view line = description_rows[index].first;
    if (first_row.compare(0, line.size(), line) == 0 &&
        first_row.find_first_not_of(' ', line.size()) == std::string::npos) {
      return static_cast<int>(index) + 1;
    }
  }
  return 0;
}

int prompt_row(int location) { return location <= 3 ? 21 : 22; }

std::string command_shown(const screen::PageImage& page) {
  const std::string row = page.row_text(prompt_row(location_shown(page)));
  if (row.compare(0, 2, "> ") != 0) return "(no prompt) " + row;
  const auto last = row.find_last_not_of(' ');
  return last < 2 ? std::string() : row.substr(2, last - 1);
}

std::string page_at(const SimulatedMachine& machine, Milliseconds time) {
  const auto frame = machine.frame_at(time);
  return frame ? frame->to_string() : "(no frame)";
}

bool shows_fresh_turn_at(const SimulatedMachine& machine, Milliseconds time, int location) {
  const auto frame = machine.frame_at(time);
  return frame && location_shown(*frame) == location && command_shown(*frame).empty();
}

std::string without_countdown(const screen::PageImage& page) {
  std::string text = page.to_string();
  const std::size_t row_2 = screen::page_columns + 1;  // each row ends in a newline
  text.replace(row_2, screen::page_columns, std::string(screen::page_columns, ' '));
  return text;
}

}  // namespace sim
