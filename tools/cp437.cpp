/*
 * Builds the Unicode code point of each of the 256 code-page-437 bytes. Bytes below 0x20 and 0x7F
 * come from fixed tables of the PC's symbols, because iconv would give control codes. Every other
 * byte goes one at a time through an iconv descriptor from CP437 to UTF-32LE, which a unique_ptr
 * closes.
 */
#include "tools/cp437.h"

#include <iconv.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace font_tool {
namespace {

// iconv maps 0x01-0x1F and 0x7F to control codes; on the PC they are symbols.
constexpr std::array<char32_t, 32> control_symbols = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
constexpr char32_t delete_symbol = 0x2302;

struct IconvCloser {
  void operator()(void* descriptor) const { iconv_close(static_cast<iconv_t>(descriptor)); }
};
using Converter = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

char32_t convert(iconv_t descriptor, unsigned byte) {
  char input = static_cast<char>(byte);
  unsigned char output[4] = {};
  char* in = &input;
  char* out = reinterpret_cast<char*>(output);
  std::size_t in_left = 1;
  std::size_t out_left = sizeof output;
  // Exactly one input byte must fill all four output bytes; an error or a shorter result throws.
  // The little-endian bytes are then joined, so output {0x12, 0x34, 0, 0} gives 0x3412.
  if (iconv(descriptor, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1) ||
      out_left != 0) {
    throw std::runtime_error("iconv cannot convert code-page-437 byte " + std::to_string(byte));
  }
  return char32_t{output[0]} | char32_t{output[1]} << 8 | char32_t{output[2]} << 16 |
         char32_t{output[3]} << 24;
}

}  // namespace

std::array<char32_t, 256> cp437_code_points() {
  const iconv_t descriptor = iconv_open("UTF-32LE", "CP437");
  if (descriptor == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error("iconv has no conversion from CP437 to UTF-32LE");
  }
  // Closes the descriptor on return and also when convert throws partway through the loop.
  const Converter converter(descriptor);
  std::array<char32_t, 256> code_points{};
  for (unsigned byte = 0; byte < code_points.size(); ++byte) {
    code_points[byte] = byte < control_symbols.size() ? control_symbols[byte]
                        : byte == 0x7F                ? delete_symbol
                                                      : convert(converter.get(), byte);
  }
  return code_points;
}

}  // namespace font_tool
