#pragma once
// Unicode code points of the code-page-437 bytes as the PC shows them.
#include <array>

namespace font_tool {

// 0x00 maps to 0, the one byte that has no glyph. Throws std::runtime_error
// when the C library cannot convert from code page 437.
std::array<char32_t, 256> cp437_code_points();

}  // namespace font_tool
