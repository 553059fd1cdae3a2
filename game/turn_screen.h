#pragma once
// The turn screen: rows 1 to 19 of every turn, the title block, the compass
// of the current location's exits and the hint.
#include <string_view>

#include "game/game.h"

namespace game {

inline constexpr std::string_view title_line =
    "                             Sombrelkastevionar                           ";
inline constexpr std::string_view credit_row =
    "                                 Written by                               ";
inline constexpr std::string_view author_row = "                                 the authors";
inline constexpr std::string_view notice_row = "                             Copyright (C) 2026";
inline constexpr std::string_view left_bar = "*---------------------------------* ";
inline constexpr std::string_view compass_centre = " + ";
inline constexpr std::string_view right_bar = " *------------------------------------*";
inline constexpr std::string_view hint = "If you are stuck just type HELP.";

// Draws rows 1 to 19 from the cursor at row 1, column 1 on a cleared page,
// leaving the cursor at row 20, column 1.
void draw_turn_screen(Game& game);

}  // namespace game
