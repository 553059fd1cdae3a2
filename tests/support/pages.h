#pragma once
// Helpers that let screen assertions read like the screen.
#include <initializer_list>
#include <map>
#include <string>

#include "screen/page_image.h"
#include "screen/runtime.h"

namespace sim {

// A page of 30 rows: the given rows, by number, padded with blanks to 80
// columns; every other row blank. The form of PageImage::to_string.
std::string page_text(const std::map<int, std::string>& rows);

// The page the game thread has drawn, as it stands now.
screen::PageImage drawn_page(const screen::Runtime& runtime);

// True when every cell of the page has these colours.
bool all_cells_coloured(const screen::PageImage& page, int foreground, int background);

}  // namespace sim
