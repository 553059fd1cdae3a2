#pragma once
// What the game shows, written out as the player reads it: each location's
// description, and the pages of the road to the endings as screen text
// (PageImage::to_string form): the clumsy swing, and the pages that the ways
// out of the game leave on show with the program end's prompt on row 30.
#include <array>
#include <string>
#include <string_view>

namespace sim {

inline constexpr const char* program_end_prompt = "Press any key to continue";

// Rows 20 and 21 of a turn page; the second is empty at locations 1 to 3.
struct DescriptionRows {
  std::string_view first;
  std::string_view second;
};

// Element k - 1 is location k's description.
inline constexpr std::array<DescriptionRows, 9> description_rows = {{
    {"You are standing at the crossroads in a small farming community.", ""},
    {"With every step you take, you feel as if you are being watched.", ""},
    {"The road is covered in a red clay type material", ""},
    {"A cold breeze brushes past you as the moon hangs high in the night", "sky."},
    {"In the distance you can hear the faint sound of laughter being carried",
     "by the night winds."},
    {"The odd swings and sways by what appears to be something climbing the", "young tree's."},
    {"You come to the end of the road and notice that it twisted off into",
     "a dead end. But you feel that you must keep going."},
    {"In the distance, you see a short figure standing alone in the pale", "moonlight."},
    {"The Impish Devil, looks upon you with dead eye's and a smile upon it's face.",
     "As if it's been waiting for you all this time."},
}};

std::string clumsy_swing_page();
std::string sword_ending_page(bool with_prompt);
std::string run_away_ending_page();
std::string time_out_page(bool with_prompt);

}  // namespace sim
