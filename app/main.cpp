// The game in its window: the game thread, the display thread and, on this
// thread, the window's event loop.
#include <chrono>
#include <iostream>
#include <thread>

#include "game/game.h"
#include "screen/runtime.h"
#include "screen/window/glut_window.h"
#include "screen/window/window_platform.h"
#include "screen/window/x_key_watch.h"

namespace {

constexpr auto display_period = std::chrono::milliseconds(32);

// The display side: frames under automatic display and, once the game has
// parked after a stop, the orderly exit.
void run_display_side(screen::Runtime& runtime, screen::Platform& platform) {
  while (!runtime.exited()) {
    runtime.display_tick();
    platform.sleep_for(display_period);
  }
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
