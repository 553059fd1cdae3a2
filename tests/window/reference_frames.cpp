/*
 * Builds each expected page by running the real game on a simulated machine with scripted key
 * taps, stopping at 1.5 s, and renders frames from those pages. Each getter keeps its result in a
 * function-local static, so each simulation runs once, on first call, and later calls return the
 * same object.
 */
#include "tests/window/reference_frames.h"

#include <functional>

#include "game/game.h"
#include "tests/support/simulated_machine.h"

namespace window_test {
namespace {

using namespace std::chrono_literals;

// The page shown at 1.5 s after the keys of the script.
screen::PageImage page_of_game(const std::function<void(sim::SimulatedMachine&)>& script) {
  sim::SimulatedMachine machine;
  script(machine);
  // 1.5 s falls after the last scripted key at 1000 ms, leaving the page settled on its screen.
  machine.stop_at(1500ms);
  return machine.run(game::run_game_thread).page;
}

screen::Frame rendered(const screen::PageImage& page) {
  screen::Frame frame;
  screen::render_frame(page, frame);
  return frame;
}

void introduction_key(sim::SimulatedMachine& machine) { machine.tap(500ms, 'k'); }

}  // namespace

const screen::Frame& introduction_frame() {
  static const screen::Frame frame = rendered(page_of_game([](sim::SimulatedMachine&) {}));
  return frame;
}

const screen::PageImage& first_turn_page() {
  static const screen::PageImage page = page_of_game(introduction_key);
  return page;
}

const screen::Frame& first_turn_frame() {
  static const screen::Frame frame = rendered(first_turn_page());
  return frame;
}

const screen::PageImage& typed_turn_page() {
  static const screen::PageImage page = page_of_game([](sim::SimulatedMachine& machine) {
    introduction_key(machine);
    // Typed at 1000 ms, after the 'k' at 500 ms has left the introduction for the first turn.
    machine.type(1000ms, "go");
  });
  return page;
}

const screen::Frame& help_frame() {
  static const screen::Frame frame = rendered(page_of_game([](sim::SimulatedMachine& machine) {
    introduction_key(machine);
    machine.type(1000ms, "h\n");
  }));
  return frame;
}

}  // namespace window_test
