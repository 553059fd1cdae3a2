// The real program's window resized under Xvfb: the page at whole and other
// factors, and a storm of resizes while the countdown runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "screen/palette.h"
#include "tests/window/countdown_reading.h"
#include "tests/window/reference_frames.h"
#include "tests/window/x_session.h"

namespace window_test {
namespace {

// Where the page lies in the window and at what scale, worked out by hand.
struct Placement {
  int window_width;
  int window_height;
  int left;      // the page's left edge in the window
  int top;       // its top edge
  double scale;  // window pixels per page pixel
  int page_width() const { return static_cast<int>(screen::Frame::width * scale); }
  int page_height() const { return static_cast<int>(screen::Frame::height * scale); }
};

// True when every pixel outside the page is black.
bool bars_are_black(const WindowImage& image, const Placement& at) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const bool on_page = x >= at.left && x < at.left + at.page_width() && y >= at.top &&
                           y < at.top + at.page_height();
      if (!on_page && image.pixel(x, y) != 0) return false;
    }
  }
  return true;
}

// Cell rows of the turn page that hold still: row 2 has the countdown, rows
// 21 on the prompt.
bool holds_still(int cell_row) { return cell_row == 1 || (cell_row >= 3 && cell_row <= 20); }

bool lit(screen::Cell cell, int x_in_cell, int y_in_cell) {
  return (screen::font_8x16[cell.character][static_cast<std::size_t>(y_in_cell)] &
          (0x80u >> x_in_cell)) != 0;
}

// How far a window pixel lies from the background towards the foreground,
// 0 to 1, measured along the line between the two colours.
double ink_of(std::uint32_t pixel, screen::Cell cell) {
  const std::uint32_t foreground = screen::palette_rgb[cell.foreground];
  const std::uint32_t background = screen::palette_rgb[cell.background];
  double along = 0, length = 0;
  for (const int shift : {0, 8, 16}) {
    const auto channel = [shift](std::uint32_t colour) {
      return static_cast<double>((colour >> shift) & 0xFF);
    };
    const double span = channel(foreground) - channel(background);
    along += (channel(pixel) - channel(background)) * span;
    length += span * span;
  }
  return along / length;
}

// The window pixel under a page pixel's centre.
int window_x(const Placement& at, int x) {
  return at.left + static_cast<int>((x + 0.5) * at.scale);
}
int window_y(const Placement& at, int y) { return at.top + static_cast<int>((y + 0.5) * at.scale); }

// The window pixel under each lit page pixel's centre is not the cell's
// background: no stroke drops out.
bool no_stroke_drops_out(const WindowImage& image, const Placement& at) {
  const screen::PageImage& page = first_turn_page();
  for (int y = 0; y < screen::Frame::height; ++y) {
    if (!holds_still(y / screen::glyph_height + 1)) continue;
    for (int x = 0; x < screen::Frame::width; ++x) {
      const screen::Cell cell =
          page.cell(y / screen::glyph_height + 1, x / screen::glyph_width + 1);
      if (lit(cell, x % screen::glyph_width, y % screen::glyph_height) &&
          image.pixel(window_x(at, x), window_y(at, y)) == screen::palette_rgb[cell.background]) {
        return false;
      }
    }
  }
  return true;
}

// Each lit cell shows, within 5 %, the ink of its lit pixels scaled to the
// window's area: nearest pixels at 1.5 times draw some strokes one window
// pixel wide and others two, and miss that by up to a quarter.
bool every_stroke_keeps_its_weight(const WindowImage& image, const Placement& at) {
  const screen::PageImage& page = first_turn_page();
  const auto edge = [&](int pixels) { return static_cast<int>(pixels * at.scale); };
  for (int row = 1; row <= screen::page_rows; ++row) {
    if (!holds_still(row)) continue;
    for (int column = 1; column <= screen::page_columns; ++column) {
      const screen::Cell cell = page.cell(row, column);
      int lit_pixels = 0;
      for (int y = 0; y < screen::glyph_height; ++y) {
        for (int x = 0; x < screen::glyph_width; ++x) lit_pixels += lit(cell, x, y) ? 1 : 0;
      }
      if (lit_pixels == 0) continue;
      double ink = 0;
      for (int y = at.top + edge((row - 1) * screen::glyph_height);
           y < at.top + edge(row * screen::glyph_height); ++y) {
        for (int x = at.left + edge((column - 1) * screen::glyph_width);
             x < at.left + edge(column * screen::glyph_width); ++x) {
          ink += ink_of(image.pixel(x, y), cell);
        }
      }
      if (std::abs(ink / (lit_pixels * at.scale * at.scale) - 1) > 0.05) return false;
    }
  }
  return true;
}

// A window pixel whose page pixels, one more on each side, are all of one
// colour shows exactly that colour: nothing spreads further.
bool flat_areas_stay_exact(const WindowImage& image, const Placement& at) {
  const screen::Frame& frame = first_turn_frame();
  const auto first_under = [&](int window_offset, int limit) {
    return std::clamp(static_cast<int>(window_offset / at.scale) - 1, 0, limit - 1);
  };
  const auto last_under = [&](int window_offset, int limit) {
    return std::clamp(static_cast<int>((window_offset + 1) / at.scale) + 1, 0, limit - 1);
  };
  const auto still = [](int y) { return holds_still(y / screen::glyph_height + 1); };
  for (int wy = at.top; wy < at.top + at.page_height(); ++wy) {
    const int first_y = first_under(wy - at.top, screen::Frame::height);
    const int last_y = last_under(wy - at.top, screen::Frame::height);
    if (!still(first_y) || !still(last_y)) continue;
    for (int wx = at.left; wx < at.left + at.page_width(); ++wx) {
      const int first_x = first_under(wx - at.left, screen::Frame::width);
      const int last_x = last_under(wx - at.left, screen::Frame::width);
      const std::uint32_t colour = frame.pixel(first_x, first_y) & 0xFFFFFF;
      bool flat = true;
      for (int y = first_y; y <= last_y && flat; ++y) {
        for (int x = first_x; x <= last_x && flat; ++x) {
          flat = (frame.pixel(x, y) & 0xFFFFFF) == colour;
        }
      }
      if (flat && image.pixel(wx, wy) != colour) return false;
    }
  }
  return true;
}

// The turn page's still rows at a scale that is not whole, between black bars.
bool keeps_every_stroke(const WindowImage& image, const Placement& at) {
  return image.width == at.window_width && image.height == at.window_height &&
         no_stroke_drops_out(image, at) && every_stroke_keeps_its_weight(image, at) &&
         flat_areas_stay_exact(image, at) && bars_are_black(image, at);
}

// Xvfb with room for the page at three times its size, the program at its
// prompt with the countdown running, and the test's own connection.
class ResizedWindow : public testing::Test {
 protected:
  explicit ResizedWindow(int screen_width = 2000, int screen_height = 1500)
      : server_(screen_width, screen_height), window_(client_.wait_for_window("Untitled")) {
    EXPECT_TRUE(client_.wait_until_shown(window_, [](const WindowImage& image) {
      return shows_rows(image, introduction_frame(), 1, screen::page_rows);
    }));
    client_.tap("k");
  }

  // Waits for the turn page pixel for pixel at a whole factor, between black
  // bars, with the countdown's time going down from one image to the next.
  void expect_turn_page_exactly(const Placement& at, std::chrono::milliseconds timeout = patience) {
    std::optional<int> last_shown;
    for (int shown = 1; shown <= 3; ++shown) {
      EXPECT_TRUE(client_.wait_until_shown(
          window_,
          [&](const WindowImage& image) {
            if (image.width != at.window_width || image.height != at.window_height) return false;
            const auto time_left = countdown_on_turn_page(image, first_turn_page(), at.left, at.top,
                                                          static_cast<int>(at.scale));
            if (!time_left || (last_shown && *time_left >= *last_shown) ||
                !bars_are_black(image, at)) {
              return false;
            }
            last_shown = time_left;
            return true;
          },
          timeout))
          << at.window_width << "x" << at.window_height << ", time shown " << shown;
    }
  }

  XvfbServer server_;
  GameProcess program_{server_.display_name()};
  XClient client_{server_.display_name()};
  unsigned long window_;
};

TEST_F(ResizedWindow, AtWholeFactorsThePageIsPixelExactBetweenBlackBars) {
  for (const Placement& at : {
           Placement{1000, 480, 180, 0, 1},  // bars left and right
           Placement{1300, 960, 10, 0, 2},
           Placement{1920, 1500, 0, 30, 3},  // bars above and below
           Placement{640, 480, 0, 0, 1},
       }) {
    client_.resize(window_, at.window_width, at.window_height);
    expect_turn_page_exactly(at);
  }
}

TEST_F(ResizedWindow, AtOtherFactorsEveryStrokeSurvivesAndNothingSpreads) {
  for (const Placement& at : {
           Placement{1000, 720, 20, 0, 1.5},     // bars left and right
           Placement{1920, 1080, 240, 0, 2.25},  // a maximised window
           Placement{320, 300, 0, 30, 0.5},      // bars above and below
       }) {
    client_.resize(window_, at.window_width, at.window_height);
    EXPECT_TRUE(client_.wait_until_shown(
        window_, [&](const WindowImage& image) { return keeps_every_stroke(image, at); }))
        << at.window_width << "x" << at.window_height;
  }
}

// True when the window rows that show the countdown's cell row differ
// between the two images.
bool countdown_rows_differ(const WindowImage& first, const WindowImage& later,
                           const Placement& at) {
  if (later.width != first.width || later.height != first.height) return false;
  const int top = at.top + static_cast<int>(screen::glyph_height * at.scale);
  const int bottom = at.top + static_cast<int>(2 * screen::glyph_height * at.scale);
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < first.width; ++x) {
      if (first.pixel(x, y) != later.pixel(x, y)) return true;
    }
  }
  return false;
}

// Below the page the countdown's cells are drawn again on their own as
// they change, and the rest of the page stays as it was.
TEST_F(ResizedWindow, BelowThePageTheCountdownGoesOnAndEveryStrokeSurvives) {
  const Placement at{320, 240, 0, 0, 0.5};
  client_.resize(window_, at.window_width, at.window_height);
  WindowImage first;
  ASSERT_TRUE(client_.wait_until_shown(window_, [&](const WindowImage& image) {
    first = image;
    return keeps_every_stroke(image, at);
  }));
  for (int shown = 1; shown <= 2; ++shown) {
    EXPECT_TRUE(client_.wait_until_shown(window_,
                                         [&](const WindowImage& image) {
                                           if (!countdown_rows_differ(first, image, at) ||
                                               !keeps_every_stroke(image, at))
                                             return false;
                                           first = image;
                                           return true;
                                         }))
        << "change " << shown;
  }
}

// A screen with room for the page at five and a half times its size.
class LargelyResizedWindow : public ResizedWindow {
 protected:
  LargelyResizedWindow() : ResizedWindow(3600, 2700) {}
};

// Past four times the page the nearest pixels stop at four, which bounds
// the memory they take, and the linear rest grows; below the page every
// window pixel averages what it covers, at any fraction.
TEST_F(LargelyResizedWindow, PastTheLargestWholeFactorAndBetweenHalfAndWholeEveryStrokeSurvives) {
  for (const Placement& at : {
           Placement{3520, 2640, 0, 0, 5.5},
           Placement{480, 360, 0, 0, 0.75},
       }) {
    client_.resize(window_, at.window_width, at.window_height);
    EXPECT_TRUE(client_.wait_until_shown(
        window_, [&](const WindowImage& image) { return keeps_every_stroke(image, at); }))
        << at.window_width << "x" << at.window_height;
  }
}

// A screen wider than the GL draws into: the software renderer's largest
// viewport, and so the largest window side it draws, is 16,384 pixels.
class WiderThanTheGLWindow : public ResizedWindow {
 protected:
  WiderThanTheGLWindow() : ResizedWindow(16500, 480) {}
};

// A window wider than that would stay black: the program asks it back to
// the largest side, where the page lies between black bars. Each look reads
// 7.9 million pixels: 0.3 s under ThreadSanitizer, up to a few seconds on a
// loaded machine (six such tests at once on busy cores took 29 s in all),
// so each of the three countdown times has three times the usual patience.
TEST_F(WiderThanTheGLWindow, IsAskedBackToWhatTheGLDrawsAndShowsThePageBetweenBars) {
  client_.resize(window_, 16500, 480);
  expect_turn_page_exactly({16384, 480, 7872, 0, 1}, 3 * patience);
}

// Resizes every 50 ms, above the page's size and below it, as a quick
// hand on the border does, and types a letter or takes it back after each
// enlargement, so that rows drawn in parts (the countdown's, the prompt's)
// meet resizes on their way. Not one request of the program may fail: it
// goes on after an X error but reports it on standard error, which is looked
// at after every cycle to tell where the first came. A missing size check
// fails here in most runs, not in all: a resize must land between the
// program's look at its events and its first drawing after a repaint. No
// check rests on the pace: on a slow machine fewer resizes land mid-draw,
// which makes the test weaker, never wrong.
TEST_F(ResizedWindow, AStormOfResizesAtThePromptLeavesThePageExactAndCloseEndsWithStatusZero) {
  expect_turn_page_exactly({640, 480, 0, 0, 1});
  for (int cycle = 0; cycle < 150; ++cycle) {
    client_.resize(window_, 1000, 700);
    client_.tap(cycle % 2 == 0 ? "a" : "BackSpace");  // an even count: the prompt ends empty
    std::this_thread::sleep_for(50ms);
    client_.resize(window_, 200, 150);
    std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(program_.running()) << "ended in resize cycle " << cycle;
    ASSERT_EQ(program_.standard_error(), "") << "in resize cycle " << cycle;
  }
  client_.resize(window_, 640, 480);
  expect_turn_page_exactly({640, 480, 0, 0, 1});
  client_.close_window(window_);
  EXPECT_EQ(program_.wait_for_exit(patience), std::optional<int>(0));
}

}  // namespace
}  // namespace window_test
