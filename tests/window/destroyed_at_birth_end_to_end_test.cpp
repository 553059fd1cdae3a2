// The real program under Xvfb when another client destroys its window the
// instant it appears: before freeglut has seen it mapped, or before the key
// watch has begun. The program ends as for any destroyed window, or, where a
// window manager held the map, within the creation bound with one line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "screen/window/x11/creation_watch.h"
#include "tests/window/x_session.h"

namespace window_test {
namespace {

using WindowEvent = XClient::WindowEvent;

// When the window is destroyed, and so where the program was when it went.
struct Moment {
  const char* name;        // for the test's name
  WindowEvent destroy_at;  // of the window, as the root window reports it
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

const Moment moments[] = {
    // Mostly before the map request: freeglut waits for a map that never comes.
    {"AtItsCreation", WindowEvent::creation},
    // After the map, mostly before the key watch selects the window's events.
    {"AtItsMap", WindowEvent::map},
};

// Each try races a new program. Where the program missed either moment, 8 of
// 8 tries (7 of 8 once at the map) left it running for good.
constexpr int tries = 8;

class DestroyedAtBirth : public testing::TestWithParam<Moment> {};

TEST_P(DestroyedAtBirth, EndsTheProgramWithStatusZeroWithinTwoSecondsEachTime) {
  XvfbServer server;
  XClient client(server.display_name());
  client.watch_top_level_windows(false);
  for (int attempt = 1; attempt <= tries; ++attempt) {
    GameProcess program(server.display_name());
    ASSERT_TRUE(client.destroy_at_next(GetParam().destroy_at)) << "try " << attempt;
    // The end took at most 0.5 s on a loaded machine (200 ms under
    // ThreadSanitizer); the 2 s asked for leave four times that.
    EXPECT_EQ(program.wait_for_exit(2s), std::optional<int>(0)) << "try " << attempt;
  }
}

INSTANTIATE_TEST_SUITE_P(RightAfterItAppears, DestroyedAtBirth, testing::ValuesIn(moments),
                         [](const auto& instance) { return std::string(instance.param.name); });

// A window manager takes the map request, and the window is destroyed before
// it is mapped: freeglut's connection sees only the destruction, which the
// program cannot tell from a window manager that is slow to map.
TEST(DestroyedWhileAWindowManagerHoldsItsMap, EndsTheProgramWithinTheBoundWithOneLine) {
  XvfbServer server;
  XClient manager(server.display_name());
  manager.watch_top_level_windows(true);
  const auto bound = std::chrono::seconds(screen::window::creation_bound);
  const std::string line =
      "night_road: the window was not shown within " + std::to_string(bound.count()) + " seconds\n";
  GameProcess program({server.display_name(), {}, {}, line});
  ASSERT_TRUE(manager.destroy_at_next(WindowEvent::map_request));
  EXPECT_EQ(program.wait_for_exit(bound + patience), std::optional<int>(1));
  EXPECT_EQ(program.standard_error(), line);
}

}  // namespace
}  // namespace window_test
