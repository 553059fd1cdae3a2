#pragma once
// The runtime's errors, each with the number and message it is reported with.
#include <string_view>

namespace screen {

struct RuntimeError {
  int number;
  std::string_view message;
};

inline constexpr RuntimeError illegal_function_call{5, "Illegal function call"};
inline constexpr RuntimeError subscript_out_of_range{9, "Subscript out of range"};

}  // namespace screen
