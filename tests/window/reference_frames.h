#pragma once
// The frames the real window must show, rendered from the pages the
// simulated back end reaches with the same keys: the same game, font and
// palette, through render_frame.
#include "screen/frame.h"
#include "screen/page_image.h"

namespace window_test {

// The introduction, waiting for its key.
const screen::Frame& introduction_frame();
// The first turn page, after the introduction's key, and its page.
const screen::Frame& first_turn_frame();
const screen::PageImage& first_turn_page();
// The first turn page with "go" typed at the prompt.
const screen::PageImage& typed_turn_page();
// The help screen, shown by the command "h" at the first turn.
const screen::Frame& help_frame();

}  // namespace window_test
