// The game in its window: the game thread, the display thread and, on this
// thread, the window's event loop.
#include <iostream>
#include <thread>

#include "game/game.h"
#include "screen/display_loop.h"
#include "screen/runtime.h"
#include "screen/window/glut_window.h"
#include "screen/window/window_platform.h"
#include "screen/window/x_key_watch.h"

namespace {

// The display side: frames under automatic display and, once the game has
// parked after a stop, the orderly exit.
void run_display_side(screen::Runtime& runtime, screen::Platform& platform) {
  screen::run_display_loop(runtime, platform);
}

}  // namespace

int main(int argc, char** argv) {
  screen::window::XKeyWatch key_watch;
  if (!key_watch.open()) {
    std::cerr << "night_road: cannot connect to the X display (is DISPLAY set?)\n";
    return 1;
  }
  screen::window::WindowPlatform platform;
  screen::Runtime runtime(platform);
  std::thread game_thread([&runtime] { runtime.host_game_thread(game::run_game_thread); });
  std::thread display_thread([&] { run_display_side(runtime, platform); });

  screen::window::run_window(argc, argv, runtime, platform, key_watch);
  runtime.request_stop();  // should the loop end some other way, the game ends too
  game_thread.join();
  display_thread.join();
  return platform.exit_status();
}
