// The real program in a real window under Xvfb: what it shows, how it
// takes keys, and how every ending leaves with status 0.
#include <gtest/gtest.h>
#include <unistd.h>

#include <ostream>

#include "tests/window/countdown_reading.h"
#include "tests/window/reference_frames.h"
#include "tests/window/x_session.h"

namespace window_test {
namespace {

// Rows of the turn page that stay as the simulated back end draws them:
// row 2 holds the countdown, rows 21 on the prompt and what is typed.
bool shows_turn_page(const WindowImage& image) {
  return shows_rows(image, first_turn_frame(), 1, 1) &&
         shows_rows(image, first_turn_frame(), 3, 20);
}

bool shows_introduction(const WindowImage& image) {
  return shows_rows(image, introduction_frame(), 1, screen::page_rows);
}

// One Xvfb, the program on it, and the test's own connection.
class RealWindow : public testing::Test {
 protected:
  explicit RealWindow(int screen_width = 1024, int screen_height = 768)
      : server_(screen_width, screen_height), window_(client_.wait_for_window("Untitled")) {}

  // Waits until the introduction is on screen: the game is at its key wait.
  void expect_introduction() { EXPECT_TRUE(client_.wait_until_shown(window_, shows_introduction)); }
  void expect_turn_page() { EXPECT_TRUE(client_.wait_until_shown(window_, shows_turn_page)); }
  // Waits for three prompt frames in turn, each showing the page pixel for
  // pixel with a lower time left than the one before.
  void expect_countdown_running(const screen::PageImage& page, int left = 0, int scale = 1) {
    std::optional<int> last_shown;
    for (int shown = 1; shown <= 3; ++shown) {
      EXPECT_TRUE(client_.wait_until_shown(
          window_,
          [&](const WindowImage& image) {
            const auto time_left = countdown_on_turn_page(image, page, left, 0, scale);
            if (!time_left || (last_shown && *time_left >= *last_shown)) return false;
            last_shown = time_left;
            return true;
          }))
          << "time shown " << shown;
    }
  }
  // The program ends after the request with status 0. It takes about 60 ms
  // (100 ms under the sanitizers) when measured by hand; the
  // bound only fails a hang.
  void expect_ends_with_status_zero() {
    EXPECT_EQ(program_.wait_for_exit(patience), std::optional<int>(0));
  }

  XvfbServer server_;
  GameProcess program_{server_.display_name()};
  XClient client_{server_.display_name()};
  unsigned long window_;
};

// The program's name and process go to window managers and taskbars, set
// on freeglut's connection before the first frame drawn there.
TEST_F(RealWindow, IsTitledUntitledAt640x480NamesItsProgramAndShowsTheIntroductionPixelExact) {
  EXPECT_EQ(client_.title(window_), "Untitled");
  const WindowImage image = client_.read(window_);
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 480);
  expect_introduction();
  EXPECT_EQ(client_.window_class(window_), (std::vector<std::string>{"night_road", "Night_road"}));
  EXPECT_EQ(client_.cardinal(window_, "_NET_WM_PID"), std::optional<long>(program_.pid()));
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  EXPECT_EQ(client_.text(window_, "WM_CLIENT_MACHINE"), host);
}

// The window updates a row or two per frame, cheaper on the window thread
// than waking a worker per core each time.
TEST_F(RealWindow, RunsMesasSoftwareRendererWithoutWorkerThreads) {
  expect_introduction();
  std::vector<std::string> workers;
  for (const std::string& name : program_.thread_names()) {
    if (name.rfind("llvmpipe", 0) == 0) workers.push_back(name);
  }
  EXPECT_EQ(workers, std::vector<std::string>{});
}

TEST_F(RealWindow, KeyEndsTheIntroductionAndTheTurnPageAppears) {
  expect_introduction();
  client_.tap("k");
  expect_turn_page();
}

// Paused at the prompt, the first key only resumes the game; the letters
// after it are typed, and the countdown runs again.
TEST_F(RealWindow, PauseAtThePromptHoldsTheGameAndTheKeyThatResumesIsConsumed) {
  expect_introduction();
  client_.tap("k");
  expect_countdown_running(first_turn_page());
  client_.tap("Pause");
  client_.tap("x");
  client_.tap("g");
  client_.tap("o");
  expect_countdown_running(typed_turn_page());
}

TEST_F(RealWindow, AtThePromptTheCountdownRunsWhileEveryOtherPixelStaysTheTurnPages) {
  expect_introduction();
  client_.tap("k");
  expect_countdown_running(first_turn_page());
}

TEST_F(RealWindow, LettersTypedAtThePromptAppearPixelExactWhileTheCountdownRuns) {
  expect_introduction();
  client_.tap("k");
  expect_turn_page();
  client_.tap("g");
  client_.tap("o");
  expect_countdown_running(typed_turn_page());
}

// A screen large enough for the page at twice its size.
class LargeScreenWindow : public RealWindow {
 protected:
  LargeScreenWindow() : RealWindow(1400, 1000) {}
};

TEST_F(LargeScreenWindow, ResizedPageIsScaledWithNearestPixelsBetweenBlackBars) {
  expect_introduction();
  client_.resize(window_, 1000, 480);  // wider: scale 1, bars left and right
  EXPECT_TRUE(client_.wait_until_shown(window_, [](const WindowImage& image) {
    return image.width == 1000 && shows_rows(image, introduction_frame(), 1, 30, 180, 0) &&
           image.pixel(0, 0) == 0 && image.pixel(179, 479) == 0 && image.pixel(820, 0) == 0 &&
           image.pixel(999, 479) == 0;
  }));
  client_.resize(window_, 1300, 960);  // scale 2 by the height, bars of 10 left and right
  EXPECT_TRUE(client_.wait_until_shown(window_, [](const WindowImage& image) {
    return image.width == 1300 && shows_rows(image, introduction_frame(), 1, 30, 10, 0, 2) &&
           image.pixel(9, 0) == 0 && image.pixel(1290, 959) == 0;
  }));
}

TEST_F(LargeScreenWindow, AtThePromptAPageResizedToTwiceItsSizeKeepsTheCountdownRunning) {
  expect_introduction();
  client_.tap("k");
  expect_turn_page();
  client_.resize(window_, 1300, 960);  // scale 2 by the height, bars of 10 left and right
  expect_countdown_running(first_turn_page(), 10, 2);
}

TEST_F(RealWindow, FloodOfKeyEventsLeavesItResponsiveAndClosingStillEndsWithStatusZero) {
  expect_introduction();
  for (int event = 0; event < 20'000; event += 2) {
    client_.press("a");
    client_.release("a");
  }
  client_.sync();
  expect_turn_page();
  client_.close_window(window_);
  // The close waits behind whatever of the flood the window has not taken yet.
  expect_ends_with_status_zero();
}

// The two ways a player ends the program at any time, at the two places the
// game waits for the player.
struct Ending {
  const char* name;  // for the test's name
  bool at_turn;      // after the introduction's key
  bool by_break;     // Ctrl+Break rather than closing the window
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class Endings : public RealWindow, public testing::WithParamInterface<Ending> {};

TEST_P(Endings, EndWithStatusZero) {
  expect_introduction();
  if (GetParam().at_turn) {
    client_.tap("k");
    expect_turn_page();
  }
  if (GetParam().by_break) {
    client_.press("Control_L");
    client_.tap("Pause");
    client_.release("Control_L");
    client_.sync();
  } else {
    client_.close_window(window_);
  }
  expect_ends_with_status_zero();
}

INSTANTIATE_TEST_SUITE_P(AtTheIntroductionAndAtATurn, Endings,
                         testing::Values(Ending{"CloseAtIntroduction", false, false},
                                         Ending{"BreakAtIntroduction", false, true},
                                         Ending{"CloseAtTurn", true, false},
                                         Ending{"BreakAtTurn", true, true}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace window_test
