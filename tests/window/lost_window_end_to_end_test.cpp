// The real program under Xvfb when others take its window away: another
// client destroys the window, which is a close at every screen; or the
// server itself dies, which ends the program with one line on standard
// error and status 1 while the game runs, and changes nothing once the game
// has ended.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/window/countdown_reading.h"
#include "tests/window/reference_frames.h"
#include "tests/window/x_session.h"

namespace window_test {
namespace {

bool shows_introduction(const WindowImage& image) {
  return shows_rows(image, introduction_frame(), 1, screen::page_rows);
}

// The first turn with its editor running: the countdown is on show.
bool shows_first_prompt(const WindowImage& image) {
  return countdown_on_turn_page(image, first_turn_page()).has_value();
}

bool shows_help(const WindowImage& image) {
  return shows_rows(image, help_frame(), 1, screen::page_rows);
}

void reach_prompt(XClient& client, unsigned long window) {
  ASSERT_TRUE(client.wait_until_shown(window, shows_introduction));
  client.tap("k");
  ASSERT_TRUE(client.wait_until_shown(window, shows_first_prompt));
}

// A screen the game waits at, and how the player gets there.
struct Screen {
  const char* name;                                      // for the test's name
  void (*reach)(XClient& client, unsigned long window);  // returns once it is on show
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

const Screen screens[] = {
    {"Introduction",
     [](XClient& client, unsigned long window) {
       ASSERT_TRUE(client.wait_until_shown(window, shows_introduction));
     }},
    {"HelpScreen",
     [](XClient& client, unsigned long window) {
       reach_prompt(client, window);
       client.tap("h");
       client.tap("Return");
       ASSERT_TRUE(client.wait_until_shown(window, shows_help));
     }},
    {"Prompt", reach_prompt},
};

class DestroyedWindow : public testing::TestWithParam<Screen> {
 protected:
  XvfbServer server_;
  GameProcess program_{server_.display_name()};
  XClient client_{server_.display_name()};
  unsigned long window_ = client_.wait_for_window("Untitled");
};

TEST_P(DestroyedWindow, EndsTheProgramWithStatusZero) {
  GetParam().reach(client_, window_);
  ASSERT_TRUE(program_.running());
  client_.destroy_window(window_);
  EXPECT_EQ(program_.wait_for_exit(patience), std::optional<int>(0));
}

INSTANTIATE_TEST_SUITE_P(AtEachKindOfWait, DestroyedWindow, testing::ValuesIn(screens),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(KilledServer, EndsTheProgramWithStatusOneAndOneLineNamingTheDisplay) {
  XvfbServer server;
  // The one line the program writes, checked when the program object goes.
  GameProcess program(
      {server.display_name(),
       {},
       {},
       "night_road: lost the connection to the X display " + server.display_name() + "\n"});
  {
    // The test's own connection goes before the server, which it would
    // otherwise outlive.
    XClient client(server.display_name());
    reach_prompt(client, client.wait_for_window("Untitled"));
  }
  server.kill_now();
  EXPECT_EQ(program.wait_for_exit(patience), std::optional<int>(1));
}

// How the player ends the game before the server goes.
void press_ctrl_break(XClient& client, unsigned long) {
  client.press("Control_L");
  client.tap("Pause");
  client.release("Control_L");
  client.sync();
}
void close_window(XClient& client, unsigned long window) { client.close_window(window); }

// The game ended by the player, then the server lost as the program closes
// one of its X connections, where the preloaded library stops it.
struct LossAfterTheEnd {
  const char* name;                                         // for the test's name
  void (*end_game)(XClient& client, unsigned long window);  // asks for the stop
  int stopping_close;  // 1: freeglut's, as the window loop ends; 2: the key watch's, in main's end
};

void PrintTo(const LossAfterTheEnd& loss, std::ostream* out) { *out << loss.name; }

// Ctrl+Break leaves the window open, so freeglut's loop ends only after the
// orderly exit, and its close comes after it. Closing the window ends the
// loop at once, and freeglut's close may come before the orderly exit; the
// key watch's close comes after it either way, once main has joined the
// game's threads.
const LossAfterTheEnd losses_after_the_end[] = {
    {"CtrlBreakThenFreeglutsClose", press_ctrl_break, 1},
    {"CtrlBreakThenTheKeyWatchsClose", press_ctrl_break, 2},
    {"WindowCloseThenTheKeyWatchsClose", close_window, 2},
};

class ServerLostAfterTheEnd : public testing::TestWithParam<LossAfterTheEnd> {};

TEST_P(ServerLostAfterTheEnd, KeepsStatusZeroAndWritesNothing) {
  XvfbServer server;
  GameProcess program({server.display_name(),
                       {"LD_PRELOAD=" STOP_AT_X_CLOSE_LIBRARY,
                        "STOP_AT_X_CLOSE=" + std::to_string(GetParam().stopping_close)},
                       {},
                       ""});
  {
    XClient client(server.display_name());
    const unsigned long window = client.wait_for_window("Untitled");
    reach_prompt(client, window);
    GetParam().end_game(client, window);
  }
  ASSERT_TRUE(program.wait_for_stop(patience)) << "no stop at the close";
  server.kill_now();
  program.resume();
  EXPECT_EQ(program.wait_for_exit(patience), std::optional<int>(0));
}

INSTANTIATE_TEST_SUITE_P(AtEachClose, ServerLostAfterTheEnd,
                         testing::ValuesIn(losses_after_the_end),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace window_test
