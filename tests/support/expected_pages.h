#pragma once
// Pages of the road to the endings as screen text (PageImage::to_string
// form): the clumsy swing, and the pages that the ways out of the game leave
// on show with the program end's prompt on row 30.
#include <string>

namespace sim {

inline constexpr const char* program_end_prompt = "Press any key to continue";

std::string clumsy_swing_page();
std::string sword_ending_page(bool with_prompt);
std::string run_away_ending_page();
std::string time_out_page();

}  // namespace sim
