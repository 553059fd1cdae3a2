// A runtime error put to the player through the real platform, with the
// real runtime on a game thread and this thread as the window thread.
#include "screen/error_prompt.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "screen/error_box.h"
#include "screen/runtime.h"
#include "screen/window_platform.h"

namespace screen {
namespace {

using namespace std::chrono_literals;

// The real runtime on a game thread that raises error 9 at step 42 and, if
// it goes on, notes it and ends; this thread plays the window thread.
class GameWithAnError {
 public:
  GameWithAnError()
      : game_([this] {
          runtime_.host_game_thread([this](Runtime& runtime) {
            runtime.check_subscript(10, 1, 9);
            runtime.poll_statement_events(42);
            went_on_.store(true);
          });
        }) {}
  ~GameWithAnError() {
    request_stop(prompt(), runtime_);
    if (game_.joinable()) game_.join();
  }

  // Waits, as the window's timer does, for the report to show. It shows as
  // soon as the game thread runs, within microseconds on free cores; 20 s
  // leaves room for any busy machine and fails only a hang.
  const ErrorReport* wait_for_report() {
    const auto give_up = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < give_up) {
      if (const ErrorReport* report = prompt().shown().report) return report;
      std::this_thread::sleep_for(1ms);
    }
    return nullptr;
  }
  void join() { game_.join(); }

  WindowPlatform platform_;
  Runtime runtime_{platform_};
  std::atomic<bool> went_on_{false};
  ErrorPrompt& prompt() { return platform_.error_prompt(); }

 private:
  std::thread game_;
};

TEST(RuntimeErrorReport, IsWrittenToStandardErrorAndHoldsTheGameUntilCIsPressed) {
  testing::internal::CaptureStderr();
  GameWithAnError game;
  const ErrorReport* report = game.wait_for_report();
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->number, 9);
  EXPECT_EQ(report->message, "Subscript out of range");
  EXPECT_EQ(report->step, 42);
  EXPECT_TRUE(game.prompt().take_key('x')) << "the box takes every key";
  EXPECT_EQ(game.prompt().shown().report, report) << "x does not answer: the box stays";
  EXPECT_FALSE(game.went_on_.load());
  EXPECT_TRUE(game.prompt().take_key('c'));
  game.join();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "error 9: Subscript out of range at step 42\n");
  EXPECT_TRUE(game.went_on_.load());
  EXPECT_EQ(game.prompt().shown().report, nullptr) << "the box is gone";
  EXPECT_FALSE(game.prompt().take_key('s')) << "keys go to the game again";
}

TEST(RuntimeErrorReport, SOrAStopRequestEndsTheGameThere) {
  for (const bool by_key : {true, false}) {
    GameWithAnError game;
    ASSERT_NE(game.wait_for_report(), nullptr);
    if (by_key) {
      EXPECT_TRUE(game.prompt().take_key('S'));
    } else {
      request_stop(game.prompt(), game.runtime_);
    }
    game.join();
    EXPECT_FALSE(game.went_on_.load()) << (by_key ? "S" : "stop request");
    game.runtime_.display_tick();
    EXPECT_TRUE(game.platform_.ending()) << "the orderly exit follows";
    EXPECT_EQ(game.platform_.exit_status(), 0);
  }
}

// Each way the wait ends wakes the game thread: the wake takes well under a
// millisecond, and 250 ms leave a busy machine ample room while staying far
// below the 1 s that the game thread sleeps at most when nothing wakes it.
TEST(RuntimeErrorReport, EachAnswerAndAStopRequestWakeTheWaitingGameThreadAtOnce) {
  const struct {
    const char* name;
    void (*end_wait)(GameWithAnError& game);
  } ways[] = {
      {"C", [](GameWithAnError& game) { game.prompt().take_key('c'); }},
      {"S", [](GameWithAnError& game) { game.prompt().take_key('s'); }},
      {"the window thread's stop request",
       [](GameWithAnError& game) { request_stop(game.prompt(), game.runtime_); }},
      {"a cancel alone", [](GameWithAnError& game) { game.prompt().cancel(); }},
  };
  for (const auto& way : ways) {
    testing::internal::CaptureStderr();  // the report's line
    GameWithAnError game;
    ASSERT_NE(game.wait_for_report(), nullptr) << way.name;
    const auto asked = std::chrono::steady_clock::now();
    way.end_wait(game);
    game.join();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 250ms) << way.name;
    testing::internal::GetCapturedStderr();
  }
}

TEST(ErrorBox, ShowsNumberMessageStepAndChoicesCentredInAFrame) {
  const ErrorBox box = lay_out_error_box({9, "Subscript out of range", 1234});
  // 5 rows by 35 columns (the message line, a space and a frame each side),
  // rows 13 to 17 and columns 23 to 57 of the page.
  EXPECT_EQ(box.rows, 5);
  EXPECT_EQ(box.columns, 35);
  EXPECT_EQ(box.first_row, 13);
  EXPECT_EQ(box.first_column, 23);
  const auto text_at = [&](int row) {
    return box.cells.row_text(box.first_row + row)
        .substr(static_cast<std::size_t>(box.first_column - 1),
                static_cast<std::size_t>(box.columns));
  };
  EXPECT_EQ(text_at(1), "\xBA error 9: Subscript out of range \xBA");
  EXPECT_EQ(text_at(2), "\xBA at step 1234                    \xBA");
  EXPECT_EQ(text_at(3), "\xBA C: continue  S: stop            \xBA");
  EXPECT_EQ(text_at(0).front(), '\xC9');
  EXPECT_EQ(text_at(4).back(), '\xBC');
  const Cell corner = box.cells.cell(box.first_row, box.first_column);
  EXPECT_EQ(corner.foreground, 15);
  EXPECT_EQ(corner.background, 4);
}

TEST(ErrorBox, LongMessageIsCutToFitThePage) {
  const ErrorBox box = lay_out_error_box({5, std::string(200, 'm'), 1});
  EXPECT_EQ(box.columns, 80);
  EXPECT_EQ(box.first_column, 1);
}

}  // namespace
}  // namespace screen
