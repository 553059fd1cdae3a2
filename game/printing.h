#pragma once
// The printing vocabulary, each print a step of the game followed by its
// checkpoint: "prints a line" is the wrap check, the text and a line end;
// "prints ... without ending the line" the first two; "prints an empty
// line" a line end alone.
#include <source_location>
#include <string_view>

#include "game/checkpoint.h"
#include "game/game.h"

namespace game {

void print_line(Game& game, std::string_view text, Step step = std::source_location::current());
void print_without_ending_line(Game& game, std::string_view text,
                               Step step = std::source_location::current());
void print_empty_line(Game& game, Step step = std::source_location::current());

}  // namespace game
