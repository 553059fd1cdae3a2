#pragma once
// The two endings of the encounter at the last location, green on black,
// each followed by the program end.
#include <array>
#include <string_view>

#include "game/game.h"

namespace game {

// One element per row from row 1; an empty element is an empty row.
inline constexpr std::array<std::string_view, 6> sword_ending_rows = {
    "Just as you raise the sword and make a dash towards it. It",
    "vanishes into the night, not to be seen again. You hear the",
    "laughter of it. It speaks in a childish tone -You think you",
    "can slay me? You think I will allow you to do so? Foolish",
    "mortal.- And that is the last time that you ever see it again.",
    "",
};
inline constexpr std::array<std::string_view, 4> run_away_ending_rows = {
    "It looks upon you and gives you a strange look. Before you know",
    "it you are teleported to another world. A world of darkness, where",
    "evil reigns supreme. Hope you have what it takes to survive...",
    "",
};

// The green page of the sword ending, then a key and the program end. No
// drain comes first: the clumsy swing's screen has just emptied the buffer.
[[noreturn]] void sword_ending(Game& game);

// The green page of running away, then a key and the program end. No drain
// comes first, so a character left from typing the command ends the wait at
// once and the program end's prompt shows with the page.
[[noreturn]] void run_away_ending(Game& game);

}  // namespace game
