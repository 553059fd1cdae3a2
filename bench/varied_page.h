#pragma once
// A page of every kind of cell (characters, foregrounds and backgrounds all
// varying), so that a frame build takes no shortcut the game's pages would
// not give it.
#include <cstdint>

#include "screen/page_image.h"

namespace bench {

inline screen::PageImage varied_page() {
  screen::PageImage image;
  for (std::size_t at = 0; at < image.cells.size(); ++at) {
    image.cells[at] = screen::pack_cell({static_cast<std::uint8_t>(at * 7 + 33),
                                         static_cast<std::uint8_t>(at % 16),
                                         static_cast<std::uint8_t>((at / 3 + 5) % 16)});
  }
  return image;
}

}  // namespace bench
