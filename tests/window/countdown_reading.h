#pragma once
// Reads the countdown of a turn page off the window, so that a test can
// check the page pixel for pixel while its time runs.
#include <optional>

#include "screen/page_image.h"
#include "tests/window/x_session.h"

namespace window_test {

// The milliseconds left that the window shows, when every pixel of the page
// (at the given place and scale) is the turn page's with the countdown's
// cells showing a time; nothing otherwise.
std::optional<int> countdown_on_turn_page(const WindowImage& image,
                                          const screen::PageImage& turn_page, int left = 0,
                                          int top = 0, int scale = 1);

}  // namespace window_test
