#pragma once
// The road's movement rules: per direction, the steps from one location to
// the next, tested in a fixed order. They read only the current location,
// never the exit texts, and agree with them at every location.
#include <array>
#include <span>

#include "game/game.h"

namespace game {

struct MovementRule {
  int from;  // the location the rule leads away from
  int to;    // the location it leads to
};

// Each direction's rules in test order, as (from, to).
inline constexpr std::array<MovementRule, 5> north_rules = {
    {{7, 6}, {6, 5}, {5, 4}, {2, 3}, {9, 8}}};
inline constexpr std::array<MovementRule, 3> east_rules = {{{1, 2}, {3, 4}, {8, 7}}};
inline constexpr std::array<MovementRule, 5> south_rules = {
    {{3, 2}, {4, 5}, {5, 6}, {6, 7}, {8, 9}}};
inline constexpr std::array<MovementRule, 3> west_rules = {{{2, 1}, {4, 3}, {7, 8}}};

// Moves the player by the first rule that leads from the current location
// and stops there, so a command moves one step; false when no rule does.
bool follow_movement_rules(Game& game, std::span<const MovementRule> rules);

}  // namespace game
