#pragma once
// The screens of the three object commands: a few rows on a cleared page
// and no prompt, until a fresh key press.
#include <array>
#include <span>
#include <string_view>

#include "game/game.h"

namespace game {

inline constexpr std::array<std::string_view, 1> clumsy_swing_rows = {
    "You swing the sword around like a clumsy fool.",
};
inline constexpr std::array<std::string_view, 2> creature_rows = {
    "The twisted deformed creature stands at only three feet tall. It's",
    "breathing heavily, the scent of rotten flesh lingers from his breath.",
};
inline constexpr std::array<std::string_view, 2> sword_rows = {
    "A rusted old iron sword, Bought from an old shop that deals with",
    "old weapons and items from a darker time.",
};

// Clears the page and prints the rows from row 1; then drains the character
// buffer, so the command's own characters cannot end the screen, and waits
// for a key.
void show_object_screen(Game& game, std::span<const std::string_view> rows);

}  // namespace game
