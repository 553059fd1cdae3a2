// The runtime on real threads, as the window back end drives it: a game
// thread, a display thread and a key-delivering thread at once. Run under
// ThreadSanitizer this proves the hand-overs (page, key stores, the switch
// between automatic and manual display, the stop and the orderly exit).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "game/game.h"
#include "game/printing.h"
#include "game/read_command_line.h"
#include "screen/runtime.h"

namespace {

using namespace std::chrono_literals;

// Real time; frames are counted in plain members, so two threads showing
// frames without a hand-over between them would be a data race.
class RealTimePlatform final : public screen::Platform {
 public:
  std::chrono::nanoseconds monotonic_time() override {
    return std::chrono::steady_clock::now().time_since_epoch();
  }
  std::int64_t wall_milliseconds_of_day() override { return 12 * 3'600'000; }
  void sleep_for(std::chrono::nanoseconds duration) override {
    std::this_thread::sleep_for(duration);
  }
  void show_frame(const screen::PageImage& image) override {
    ++frames_;
    last_ = image;
  }
  screen::ErrorChoice report_runtime_error(int, std::string_view, int) override {
    return screen::ErrorChoice::stop;
  }
  void end_process(int status) override {
    status_ = status;
    ended_.store(true, std::memory_order_release);
  }

  int frames_ = 0;          // written by whichever thread shows frames
  screen::PageImage last_;  // the last frame shown
  int status_ = -1;         // read after the threads are joined
  std::atomic<bool> ended_{false};
};

TEST(RuntimeOnThreads, GameDisplayAndKeysRunTogetherAndEndInAnOrderlyExit) {
  RealTimePlatform platform;
  screen::Runtime runtime(platform);
  std::vector<std::string> lines;  // game thread only until the join

  std::thread game_thread([&] {
    runtime.host_game_thread([&](screen::Runtime& game_runtime) {
      game::Game game{game_runtime, {}};
      game::start_up(game);
      for (int call = 0; call < 2; ++call) {
        runtime.clear_screen();
        game::print_without_ending_line(game, "> ");
        lines.push_back(game::read_command_line(game));
      }
      runtime.end_program_after_key();
    });
  });
  std::thread display_thread([&] {
    while (!runtime.exited()) {
      runtime.display_tick();
      std::this_thread::sleep_for(2ms);
    }
  });
  // Keys typed while the editor flushes are discarded, so keep typing until
  // the program has ended.
  std::thread window_thread([&] {
    for (int key = 0; !platform.ended_.load(std::memory_order_acquire); ++key) {
      const int code = key % 3 == 2 ? 13 : 'a' + key % 3;
      runtime.key_pressed(code);
      std::this_thread::sleep_for(3ms);
      runtime.key_released(code);
      std::this_thread::sleep_for(3ms);
    }
  });
  game_thread.join();
  display_thread.join();
  window_thread.join();

  EXPECT_EQ(platform.status_, 0);
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) EXPECT_EQ(line.find_first_not_of("AB"), std::string::npos) << line;
  EXPECT_GT(platform.frames_, 2);
}

}  // namespace
