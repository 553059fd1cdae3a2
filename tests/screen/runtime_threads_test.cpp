// The runtime on real threads, as the window back end drives it: a game
// thread, a display thread and a key-delivering thread at once. Run under
// ThreadSanitizer this proves the hand-overs (page, key stores, the switch
// between automatic and manual display, the stop and the orderly exit).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "game/checkpoint.h"
#include "game/game.h"
#include "game/printing.h"
#include "game/read_command_line.h"
#include "screen/display_loop.h"
#include "screen/runtime.h"

namespace {

using namespace std::chrono_literals;

// Real time; frames are counted in plain members, so two threads showing
// frames without a hand-over between them would be a data race.
class RealTimePlatform : public screen::Platform {
 public:
  std::chrono::nanoseconds monotonic_time() override {
    return std::chrono::steady_clock::now().time_since_epoch();
  }
  std::int64_t wall_milliseconds_of_day() override { return 12 * 3'600'000; }
  void sleep_for(std::chrono::nanoseconds duration) override {
    std::this_thread::sleep_for(duration);
  }
  void sleep_until_changed(const screen::WakeWord& word, std::uint32_t seen,
                           std::chrono::nanoseconds timeout) override {
    word.sleep_while_unchanged(seen, timeout);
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

// Sleeps on the word as the window back end does, and tells the test's
// thread of each sleep, and of what it saw, through a word of its own.
class WatchedSleepPlatform final : public RealTimePlatform {
 public:
  void sleep_until_changed(const screen::WakeWord& word, std::uint32_t seen,
                           std::chrono::nanoseconds timeout) override {
    word_.store(&word, std::memory_order_release);
    last_seen_.store(seen, std::memory_order_release);
    news_.advance();
    word.sleep_while_unchanged(seen, timeout);
  }
  // True while the game thread sleeps for input with the latest input seen.
  bool sleeping_after_latest_input() const {
    const screen::WakeWord* word = word_.load(std::memory_order_acquire);
    return word != nullptr && last_seen_.load(std::memory_order_acquire) == word->value();
  }

  screen::WakeWord news_;  // advanced at each sleep, and by whatever else the test awaits

 private:
  std::atomic<const screen::WakeWord*> word_{nullptr};  // the word slept on
  std::atomic<std::uint32_t> last_seen_{0};             // what the latest sleep saw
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
  std::thread display_thread([&] { screen::run_display_loop(runtime, platform); });
  // Keys typed while the editor flushes are discarded, so keep typing until
  // the program has ended. No check rests on the pace of 3 ms a stroke.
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

// A pause requested while the game thread clears the flag of an earlier
// request at a checkpoint must still be served. Each round requests a pause,
// ends it with a key at once (so only the attention flag is left of it), and
// requests another, which races with the checkpoint that clears the flag. The
// second pause is served when the game thread sleeps in the pause, having
// read the wake word after the request; it is lost when the game thread runs
// on through a great many checkpoints instead, which it does for good once
// the flag is clear and the pause unseen. The test's thread sleeps until the
// game thread has done either, so no round rests on the scheduler's order.
TEST(RuntimeOnThreads, APauseRequestedWhileACheckpointClearsTheFlagIsNeverLost) {
  // On free cores 100,000 rounds take 1 to 3 s, and the old load and store
  // of the flag lost 4 to 62 pauses in them. With a busy loop on each of two
  // cores, where each wake-up waits for a core, about 35,000 rounds fit in
  // the time limit, and the race, which needs both threads running at once,
  // is seldom met there. No figure is asserted on the time.
  constexpr std::uint64_t most_rounds = 100'000;
  constexpr auto time_limit = std::chrono::seconds(5);
  // Far more checkpoints than a set flag takes to reach the game thread: a
  // set published before the round's number is seen at the next checkpoint.
  constexpr std::uint64_t checkpoints_when_lost = 1'000'000;
  WatchedSleepPlatform platform;
  screen::Runtime runtime(platform);
  std::atomic<std::uint64_t> round{0};       // the round whose requests are all made
  std::atomic<std::uint64_t> lost_round{0};  // a round the game thread ran on through
  std::atomic<bool> done{false};

  std::thread game_thread([&] {
    runtime.host_game_thread([&](screen::Runtime& game_runtime) {
      std::uint64_t counted_round = 0;
      for (std::uint64_t passed = 0; !done.load(std::memory_order_acquire);) {
        game::checkpoint(game_runtime);
        const auto now_round = round.load(std::memory_order_acquire);
        if (now_round != counted_round) {
          counted_round = now_round;
          passed = 0;
        } else if (++passed == checkpoints_when_lost) {
          lost_round.store(now_round, std::memory_order_release);
          platform.news_.advance();
        }
      }
    });
  });
  const auto give_up = std::chrono::steady_clock::now() + time_limit;
  std::uint64_t rounds = 0;
  int lost = 0;
  while (rounds < most_rounds && std::chrono::steady_clock::now() < give_up) {
    runtime.request_pause();
    runtime.key_pressed('a');
    runtime.request_pause();
    round.store(++rounds, std::memory_order_release);
    for (;;) {
      const auto seen = platform.news_.value();
      if (platform.sleeping_after_latest_input()) break;
      if (lost_round.load(std::memory_order_acquire) == rounds) {
        ++lost;
        break;
      }
      platform.news_.sleep_while_unchanged(seen, std::chrono::seconds(1));
    }
    runtime.key_pressed('a');  // ends the pause, or clears the one that was lost
  }
  done.store(true, std::memory_order_release);
  game_thread.join();
  EXPECT_EQ(lost, 0) << "of " << rounds << " pauses";
}

}  // namespace
