#pragma once
// The words of the command table. Each block accepts any one of its words as
// the whole normalised line, byte for byte; handle_command tests the blocks
// in the order they stand here.
#include <array>
#include <span>
#include <string_view>

#include "game/movement.h"

namespace game {

inline constexpr std::string_view prompt = "> ";

using Words = std::span<const std::string_view>;

// Block 1: the program end.
inline constexpr std::array<std::string_view, 4> quit_words = {"END", "QUIT", "EXIT", "Q"};
// Block 2: the help screen.
inline constexpr std::array<std::string_view, 2> help_words = {"HELP", "H"};
// Block 3: the inventory screen.
inline constexpr std::array<std::string_view, 4> inventory_words = {"INVENTORY", "INV", "ITEMS",
                                                                    "I"};
// Blocks 4 to 7: the four directions.
inline constexpr std::array<std::string_view, 3> north_words = {"GO NORTH", "NORTH", "N"};
inline constexpr std::array<std::string_view, 3> east_words = {"GO EAST", "EAST", "E"};
inline constexpr std::array<std::string_view, 3> south_words = {"GO SOUTH", "SOUTH", "S"};
inline constexpr std::array<std::string_view, 3> west_words = {"GO WEST", "WEST", "W"};
// Blocks 8 and 11 share their word: the clumsy swing anywhere, the sword
// ending at the encounter.
inline constexpr std::array<std::string_view, 1> use_sword_words = {"USE SWORD"};
// Block 9, at the encounter only.
inline constexpr std::array<std::string_view, 1> examine_devil_words = {"EXAMINE DEVIL"};
// Block 10, while the sword is carried.
inline constexpr std::array<std::string_view, 1> examine_sword_words = {"EXAMINE SWORD"};
// Block 12, at the encounter only.
inline constexpr std::array<std::string_view, 1> run_away_words = {"RUN AWAY"};

// The location of the encounter, where blocks 9, 11 and 12 act.
inline constexpr int encounter_location = 9;

struct DirectionBlock {
  Words words;                          // the block's words
  std::span<const MovementRule> rules;  // its movement rules, in test order
};

inline constexpr std::array<DirectionBlock, 4> direction_blocks = {{
    {north_words, north_rules},
    {east_words, east_rules},
    {south_words, south_rules},
    {west_words, west_rules},
}};

}  // namespace game
