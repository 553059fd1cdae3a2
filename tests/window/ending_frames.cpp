#include "tests/window/ending_frames.h"

#include <functional>
#include <map>

#include "game/game.h"
#include "tests/support/player.h"
#include "tests/support/simulated_machine.h"

namespace window_test {
namespace {

using namespace std::chrono_literals;
using sim::Milliseconds;
using sim::Player;

// Plays the simulated game until the moment the play returns, closes the
// window then and renders the page it showed last. Nothing else is kept, so
// a play of ten minutes stays cheap.
screen::Frame frame_shown(const std::function<Milliseconds(Player&)>& play) {
  sim::SimulatedMachine machine;
  machine.keep_frames(false);
  Player player(machine);
  machine.stop_at(play(player));
  screen::Frame frame;
  screen::render_frame(machine.run(game::run_game_thread).page, frame);
  return frame;
}

// Walks to the encounter, types the command and presses keys after it;
// returns the moment the effect of the last of them is on show.
Milliseconds at_encounter_after(Player& player, const char* command, int keys) {
  player.walk_to(9);
  Milliseconds shown = player.command(command);
  for (int key = 0; key < keys; ++key) shown = player.key();
  return shown;
}

}  // namespace

const screen::Frame& fresh_turn_frame(int location) {
  // Rendered at their first use, each walk costing a simulation of its own;
  // the tests ask from their one thread.
  static std::map<int, screen::Frame> frames;
  const auto [place, added] = frames.try_emplace(location);
  if (added) {
    place->second = frame_shown([location](Player& player) {
      player.walk_to(location);
      return player.next_input() - 1ms;
    });
  }
  return place->second;
}

const screen::Frame& quit_frame() {
  static const screen::Frame frame =
      frame_shown([](Player& player) { return player.command("quit"); });
  return frame;
}

const screen::Frame& clumsy_swing_frame() {
  static const screen::Frame frame =
      frame_shown([](Player& player) { return at_encounter_after(player, "use sword", 0); });
  return frame;
}

const screen::Frame& sword_ending_frame() {
  static const screen::Frame frame =
      frame_shown([](Player& player) { return at_encounter_after(player, "use sword", 1); });
  return frame;
}

const screen::Frame& sword_ending_with_prompt_frame() {
  static const screen::Frame frame =
      frame_shown([](Player& player) { return at_encounter_after(player, "use sword", 2); });
  return frame;
}

const screen::Frame& run_away_frame() {
  static const screen::Frame frame =
      frame_shown([](Player& player) { return at_encounter_after(player, "run away", 0); });
  return frame;
}

const screen::Frame& time_out_frame() {
  static const screen::Frame frame = frame_shown([](Player& player) {
    player.wait(601s);  // past the ten minutes from the introduction's key
    return player.next_input();
  });
  return frame;
}

}  // namespace window_test
