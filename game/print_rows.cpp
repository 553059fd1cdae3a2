/*
 * An empty row gets only a line end, skipping the wrap check and text print.
 */
#include "game/print_rows.h"

#include "game/printing.h"

namespace game {

void print_rows(Game& game, std::span<const std::string_view> rows) {
  for (const std::string_view row : rows) {
    if (row.empty()) {
      print_empty_line(game);
    } else {
      print_line(game, row);
    }
  }
}

}  // namespace game
