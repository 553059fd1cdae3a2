#pragma once
// The built-in 8x16 glyphs of all 256 code-page-437 bytes, generated at build
// time from the PC VGA font so that the game needs no font file at run time.
#include <array>
#include <cstdint>

namespace screen {

inline constexpr int glyph_width = 8, glyph_height = 16;

// One byte per glyph row, top row first; bit 7 is the leftmost pixel.
extern const std::array<std::array<std::uint8_t, glyph_height>, 256> font_8x16;

}  // namespace screen
