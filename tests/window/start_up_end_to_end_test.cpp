// How the real program starts: without a display that answers it ends at
// once with a line naming the display that failed; any command-line
// arguments are ignored, freeglut's display option among them.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/window/reference_frames.h"
#include "tests/window/x_session.h"

namespace window_test {
namespace {

TEST(WithoutAnAnsweringDisplay, EndsWithStatusOneAndALineNamingWhatFailed) {
  const std::string unanswered = unanswered_display_name();
  const struct {
    std::optional<std::string> display;  // DISPLAY, or unset
    std::string message;                 // the whole standard error
  } cases[] = {
      {std::nullopt, "night_road: cannot open the window: DISPLAY is not set\n"},
      {unanswered, "night_road: cannot connect to the X display \"" + unanswered + "\"\n"},
  };
  for (const auto& start : cases) {
    GameProcess program({start.display, {}, {}, start.message});  // checked as it goes
    EXPECT_EQ(program.wait_for_exit(patience), std::optional<int>(1)) << start.message;
  }
}

struct CommandLine {
  const char* name;                    // for the test's name
  std::vector<std::string> arguments;  // after the program's path
};

void PrintTo(const CommandLine& line, std::ostream* out) { *out << line.name; }

class IgnoredArguments : public testing::TestWithParam<CommandLine> {
 protected:
  XvfbServer server_;
  GameProcess program_{{server_.display_name(), {}, GetParam().arguments, ""}};
  XClient client_{server_.display_name()};
};

TEST_P(IgnoredArguments, LeaveTheWindowOnDisplayAndItsCloseEndsWithStatusZero) {
  const unsigned long window = client_.wait_for_window("Untitled");
  EXPECT_TRUE(client_.wait_until_shown(window, [](const WindowImage& image) {
    return shows_rows(image, introduction_frame(), 1, screen::page_rows);
  }));
  client_.close_window(window);
  EXPECT_EQ(program_.wait_for_exit(patience), std::optional<int>(0));
}

INSTANTIATE_TEST_SUITE_P(OfAnyKind, IgnoredArguments,
                         testing::Values(CommandLine{"DisplayOptionWithADisplay",
                                                     {"-display", unanswered_display_name()}},
                                         CommandLine{"LoneDisplayOption", {"-display"}},
                                         CommandLine{"Words", {"north", "--help"}}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace window_test
