#pragma once
// The road of nine locations: the exit texts that the compass reads, and
// the descriptions that every turn prints from row 20.
#include <array>
#include <string_view>

#include "game/game.h"

namespace game {

// Element k - 1 is location k's exit text: the directions that lead on.
inline constexpr std::array<std::string_view, location_count> exit_text_table = {
    "EAST",           "NORTH OR WEST", "SOUTH OR EAST", "WEST OR SOUTH", "NORTH OR SOUTH",
    "NORTH OR SOUTH", "NORTH OR WEST", "EAST OR SOUTH", "NORTH",
};

struct Description {
  std::string_view first_line;
  std::string_view second_line;  // empty at locations 1 to 3
};

// Element k - 1 describes location k.
inline constexpr std::array<Description, location_count> descriptions = {{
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

// Prints the current location's description, a line per row, at the cursor.
void describe_location(Game& game);

}  // namespace game
