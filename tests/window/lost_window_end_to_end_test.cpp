// The real program under Xvfb when others take its window away: another
// client destroys the window, which is a close at every screen; or the
// server itself dies, which ends the program with one line on standard
// error and status 1.
#include <gtest/gtest.h>

#include <ostream>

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
  GameProcess program({server.display_name(), {}, {}, true});
  {
    // The test's own connection goes before the server, which it would
    // otherwise outlive.
    XClient client(server.display_name());
    reach_prompt(client, client.wait_for_window("Untitled"));
  }
  server.kill_now();
  EXPECT_EQ(program.wait_for_exit(patience), std::optional<int>(1));
  EXPECT_EQ(program.standard_error(),
            "night_road: lost the connection to the X display " + server.display_name() + "\n");
}

}  // namespace
}  // namespace window_test
