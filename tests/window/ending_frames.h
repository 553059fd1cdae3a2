#pragma once
// The frames the real window must show on the road to each way out of the
// game, rendered from the pages the simulated back end shows at the same
// moments of the same play.
#include "screen/frame.h"

namespace window_test {

// A turn at a location along the road from location 1, its editor running
// with nothing typed yet (row 2 holds the countdown of the moment).
const screen::Frame& fresh_turn_frame(int location);
// "QUIT" typed at location 1: the turn page stays, and the program end's
// prompt is on row 30.
const screen::Frame& quit_frame();
// "USE SWORD" at location 9: the clumsy swing, then the ending's green rows,
// then those rows with the green prompt.
const screen::Frame& clumsy_swing_frame();
const screen::Frame& sword_ending_frame();
const screen::Frame& sword_ending_with_prompt_frame();
// "RUN AWAY" at location 9: the green rows with the green prompt at once.
const screen::Frame& run_away_frame();
// The ten minutes run out at location 1.
const screen::Frame& time_out_frame();

}  // namespace window_test
