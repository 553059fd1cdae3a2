#pragma once
// The two screens the command parser shows itself: the list of commands and
// what the player carries.
#include <array>
#include <string_view>

#include "game/game.h"

namespace game {

inline constexpr std::string_view press_any_key_row = "PRESS ANY KEY...";

// One element per row from row 1; an empty element is an empty row.
inline constexpr std::array<std::string_view, 13> help_rows = {
    "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME...",
    "",
    "NORTH, EAST ,SOUTH, AND WEST - MOVE TO AN AVAILABLE LOCATION",
    "EXAMINE (OBJECT)             - EXAMINE AN OBJECT",
    "USE (OBJECT)                 - USE AN OBJECT",
    "TAKE (OBJECT)                - TAKE OR MOVE AN OBJECT",
    "INVENTORY                    - VIEW YOUR INVENTORY",
    "DRINK                        - DRINK BEER",
    "UNLOCK                       - UNLOCK DOOR",
    "HELP                         - VIEW THIS SCREEN",
    "END                          - END GAME",
    "",
    press_any_key_row,
};

inline constexpr std::string_view inventory_heading = "INVENTORY...";
inline constexpr std::string_view inventory_sword_row = "A rusted old iron sword.";

// Clears the page and lists the commands; the first key press made after the
// list is shown ends one wait, and one more key press is taken after a drain.
void show_help_screen(Game& game);

// Clears the page and lists what the player carries; after a drain, one key
// press returns.
void show_inventory_screen(Game& game);

}  // namespace game
