// The game in its window: the game thread, the display thread and, on this
// thread, the window's event loop. The game takes no arguments: whatever the
// command line holds is ignored, and freeglut sees the program's name alone.
#include <cstdlib>
#include <iostream>
#include <thread>

#include "game/game.h"
#include "screen/display_loop.h"
#include "screen/runtime.h"
#include "screen/window/x11/glut_window.h"
#include "screen/window/x11/x_errors.h"
#include "screen/window/x11/x_key_watch.h"
#include "screen/window_platform.h"

namespace {

constexpr const char* program_name = "night_road";

// Says which display could not be reached: none named, or the named one.
void report_no_display() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr) {
    std::cerr << program_name << ": cannot open the window: DISPLAY is not set\n";
  } else {
    std::cerr << program_name << ": cannot connect to the X display \"" << display << "\"\n";
  }
}

}  // namespace

int main() {
  // A new frame changes a row or two, which Mesa's software renderer draws on
  // the calling thread in a fraction of the processor time that waking a
  // worker per core for every frame costs (bench/window_bench/window_draw).
  // Set before any thread starts; other OpenGL implementations ignore it, and
  // a value already given wins.
  setenv("LP_NUM_THREADS", "0", 0);
  screen::WindowPlatform platform;
  screen::Runtime runtime(platform);
  // Made in this order, so gone in the reverse: the key watch's connection
  // closes while the handlers still reach the platform, and they reach no
  // object that has gone.
  const screen::window::XErrorHandlers x_error_handlers(program_name, platform);
  screen::window::XKeyWatch key_watch;
  if (!key_watch.open()) {
    report_no_display();
    return 1;
  }
  std::thread game_thread([&runtime] { runtime.host_game_thread(game::run_game_thread); });
  std::thread display_thread([&] { screen::run_display_loop(runtime, platform); });

  screen::window::run_window(program_name, runtime, platform, key_watch);
  // Should the loop end some other way, the game ends too, even in the error box.
  screen::request_stop(platform.error_prompt(), runtime);
  game_thread.join();
  display_thread.join();
  return platform.exit_status();
}
