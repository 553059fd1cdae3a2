#include "tests/window/reference_frames.h"

#include "game/game.h"
#include "tests/support/simulated_machine.h"

namespace window_test {
namespace {

using namespace std::chrono_literals;

screen::Frame frame_of_game(bool key_after_introduction) {
  sim::SimulatedMachine machine;
  if (key_after_introduction) machine.tap(500ms, 'k');
  machine.stop_at(1500ms);
  screen::Frame frame;
  screen::render_frame(machine.run(game::run_game_thread).page, frame);
  return frame;
}

}  // namespace

const screen::Frame& introduction_frame() {
  static const screen::Frame frame = frame_of_game(false);
  return frame;
}

const screen::Frame& first_turn_frame() {
  static const screen::Frame frame = frame_of_game(true);
  return frame;
}

}  // namespace window_test
