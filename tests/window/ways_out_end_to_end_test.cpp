// The four ways out of the game, played in the real window under Xvfb with
// real key events from the introduction on: the page the window shows before
// each key press that the way out takes, pixel for pixel as the simulated
// game draws it, and the exit status 0 after the last of those keys.
#include <glob.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "screen/palette.h"
#include "tests/window/ending_frames.h"
#include "tests/window/reference_frames.h"
#include "tests/window/x_session.h"

namespace window_test {
namespace {

constexpr std::uint32_t light_grey = screen::palette_rgb[7];
constexpr std::uint32_t green = screen::palette_rgb[2];

// The commands that lead from location 1 along the road to location 9.
constexpr std::array<std::string_view, 8> road = {"e", "n", "e", "s", "s", "s", "w", "s"};

// The editor takes one key every thirtieth of a second: taps this far apart
// are each taken, and each is held far shorter than Xvfb's auto-repeat delay
// (a press and its release go out together, 660 ms before a repeat). No
// check rests on the pace: keys that come faster than the passes wait in
// the ring, in order.
constexpr auto between_keys = 100ms;

// For the time-out the program alone, not Xvfb nor the test, runs on a clock
// sped up from outside: libfaketime, preloaded into it, runs its wall and
// monotonic clocks this many times as fast (the game reads the time of day
// once and advances it by the monotonic clock) and shortens its sleeps and
// timed waits by the same factor, so every pace the program keeps holds in
// its own time and the ten minutes pass in five seconds. The library's
// multi-threaded build serialises the clock readings of the program's threads.
constexpr int clock_speed = 120;
constexpr auto time_limit = 600s;

std::vector<std::string> sped_up_clock() {
  glob_t found{};
  const bool installed = glob("/usr/lib/*/faketime/libfaketimeMT.so.1", 0, nullptr, &found) == 0;
  const std::string library = installed ? found.gl_pathv[0] : "";
  globfree(&found);
  if (!installed) throw std::runtime_error("libfaketime is missing: install the Debian package");
  return {"LD_PRELOAD=" + library, "FAKETIME=+0 x" + std::to_string(clock_speed)};
}

// True when every pixel that is not black has the colour, and some do.
bool lit_only_in(const WindowImage& image, std::uint32_t colour) {
  bool lit = false;
  for (const std::uint32_t pixel : image.pixels) {
    if (pixel != 0 && pixel != colour) return false;
    lit = lit || pixel == colour;
  }
  return lit;
}

// True when a pixel of the cell row is not black.
bool row_lit(const WindowImage& image, int row) {
  for (int y = (row - 1) * screen::glyph_height; y < row * screen::glyph_height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.pixel(x, y) != 0) return true;
    }
  }
  return false;
}

// A page the window must show before one of the key presses.
struct Page {
  const screen::Frame& (*frame)();
  std::uint32_t colour;  // of every lit pixel
  bool countdown;        // row 2 holds the countdown, whose time is not compared
};

bool shows(const WindowImage& image, const Page& page) {
  const bool top_rows = page.countdown ? shows_rows(image, page.frame(), 1, 1)
                                       : shows_rows(image, page.frame(), 1, 2);
  return top_rows && shows_rows(image, page.frame(), 3, screen::page_rows) &&
         lit_only_in(image, page.colour);
}

struct WayOut {
  const char* name;         // for the test's name
  int location;             // where the command is typed, walked to from location 1
  const char* command;      // nullptr: nothing is typed and the time runs out
  std::vector<Page> pages;  // shown before each key press after the command's Enter
};

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

const std::vector<WayOut> ways_out = {
    {"Quit", 1, "quit", {{quit_frame, light_grey, true}}},
    {"Sword",
     9,
     "use sword",
     {{clumsy_swing_frame, light_grey, false},
      {sword_ending_frame, green, false},
      {sword_ending_with_prompt_frame, green, false}}},
    {"RunAway", 9, "run away", {{run_away_frame, green, false}}},
    {"TimeOut", 1, nullptr, {{time_out_frame, light_grey, false}}},
};

class WayOutInWindow : public testing::TestWithParam<WayOut> {
 protected:
  // The way out, with the frames it is compared with rendered before its
  // program starts: no comparison then waits for a simulation while its page
  // is on show (the turn page before a time-out stays for five seconds only).
  static const WayOut& with_frames_rendered(const WayOut& way) {
    for (int location = 1; location <= way.location; ++location) fresh_turn_frame(location);
    for (const Page& page : way.pages) page.frame();
    return way;
  }

  // The turn at the location with nothing typed, and its countdown on show:
  // the editor runs and has discarded the keys pressed before it.
  bool ready_at(int location) {
    return client_.wait_until_shown(window_, [location](const WindowImage& image) {
      const screen::Frame& turn = fresh_turn_frame(location);
      return shows_rows(image, turn, 1, 1) && row_lit(image, 2) &&
             shows_rows(image, turn, 3, screen::page_rows);
    });
  }

  // Types the command letter by letter, then Return.
  void type(std::string_view command) {
    for (const char letter : command) {
      const char keysym[] = {letter, '\0'};
      client_.tap(letter == ' ' ? "space" : keysym);
      std::this_thread::sleep_for(between_keys);
    }
    client_.tap("Return");
  }

  const WayOut& way_ = with_frames_rendered(GetParam());
  XvfbServer server_;
  GameProcess program_{server_.display_name(),
                       way_.command != nullptr ? std::vector<std::string>{} : sped_up_clock()};
  XClient client_{server_.display_name()};
  unsigned long window_ = client_.wait_for_window("Untitled");
};

TEST_P(WayOutInWindow, ShowsItsPageAtEachOfItsKeyPressesAndTheLastEndsWithStatusZero) {
  ASSERT_TRUE(client_.wait_until_shown(window_, [](const WindowImage& image) {
    return shows_rows(image, introduction_frame(), 1, screen::page_rows);
  }));
  client_.tap("k");
  ASSERT_TRUE(ready_at(1));
  for (int location = 1; location < way_.location; ++location) {
    type(road.at(static_cast<std::size_t>(location - 1)));
    ASSERT_TRUE(ready_at(location + 1)) << "location " << location + 1;
  }
  std::chrono::milliseconds bound = patience;
  if (way_.command != nullptr) {
    type(way_.command);
  } else {
    bound += time_limit / clock_speed;
  }
  for (std::size_t key = 0; key < way_.pages.size(); ++key) {
    const Page& page = way_.pages[key];
    ASSERT_TRUE(client_.wait_until_shown(
        window_, [&page](const WindowImage& image) { return shows(image, page); }, bound))
        << "page before key " << key + 1;
    bound = patience;
    EXPECT_TRUE(program_.running()) << "it waits for key " << key + 1;
    client_.tap("k");
  }
  EXPECT_EQ(program_.wait_for_exit(patience), std::optional<int>(0));
}

INSTANTIATE_TEST_SUITE_P(QuitSwordRunAwayAndTimeOut, WayOutInWindow, testing::ValuesIn(ways_out),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace window_test
