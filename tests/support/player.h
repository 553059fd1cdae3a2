#pragma once
// Plays the real game on a simulated machine: a script of commands and key
// presses from the introduction on, each given time to take effect before
// the next input, and readers of what a turn page shows.
#include <string>
#include <string_view>

#include "screen/page_image.h"
#include "tests/support/simulated_machine.h"

namespace sim {

class Player {
 public:
  // Taps the introduction's key at introduction_key.
  explicit Player(SimulatedMachine& machine, Milliseconds introduction_key = Milliseconds(500));

  // Types the text and Enter, one key every 100 ms. Returns the moment just
  // before the next input, when the command's effect is on show.
  Milliseconds command(std::string_view text);
  // Presses and releases one key; returns the moment before the next input.
  Milliseconds key(int code = 'k');
  // Walks from location 1 along the road to the location, one command a step.
  void walk_to(int location);
  // Lets the time pass before the next input.
  void wait(Milliseconds pause) { next_input_ += pause; }
  // When the next input would start; the last command's Enter time.
  Milliseconds next_input() const { return next_input_; }
  Milliseconds last_enter() const { return last_enter_; }

 private:
  SimulatedMachine& machine_;
  Milliseconds next_input_;     // where the script goes on
  Milliseconds last_enter_{0};  // the Enter of the latest command
};

// The location whose description stands from row 20; 0 when none does.
int location_shown(const screen::PageImage& page);
// The row of a location's prompt: 21 at locations 1 to 3, 22 at 4 to 9.
int prompt_row(int location);
// On a turn page, the text after the prompt with its trailing blanks dropped.
std::string command_shown(const screen::PageImage& page);
// The page shown at a time, as screen text; "(no frame)" before the first.
std::string page_at(const SimulatedMachine& machine, Milliseconds time);
// True when the page shown at a time is a turn at the location with nothing
// typed yet.
bool shows_fresh_turn_at(const SimulatedMachine& machine, Milliseconds time, int location);
// The page in PageImage::to_string form with row 2, the countdown's, blank.
std::string without_countdown(const screen::PageImage& page);

}  // namespace sim
