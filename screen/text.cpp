/*
 * Implements the game's string operations on byte strings; each takes views that it leaves
 * unchanged, and the string results are fresh copies.
 */
#include "screen/text.h"

#include <algorithm>

namespace screen {

std::string uppercase_string(std::string_view text) {
  std::string result(text);
  for (char& byte : result) {
    if (byte >= 'a' && byte <= 'z') byte = static_cast<char>(byte - 'a' + 'A');
  }
  return result;
}

std::string trim_leading_spaces(std::string_view text) {
  // All spaces, or empty text, gives npos and so the empty string; "  ab " gives "ab ".
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string trim_trailing_spaces(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string take_left_chars(std::string_view text, int count) {
  // Negative counts clamp to 0 and counts past the end to the text's length:
  // take_left_chars("abc", 5) is "abc".
  const auto kept = static_cast<std::size_t>(std::max(count, 0));
  return std::string(text.substr(0, std::min(kept, text.size())));
}

std::string make_char_string(int code) { return std::string(1, static_cast<char>(code)); }

std::string make_space_string(int count) {
  return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

std::string concatenate_strings(std::string_view first, std::string_view second) {
  std::string result(first);
  result += second;
  return result;
}

int find_substring(std::string_view text, std::string_view word) {
  const auto position = text.find(word);
  // Turns the 0-based position into a 1-based one, so an empty word, found at position 0, gives 1.
  return position == std::string_view::npos ? 0 : static_cast<int>(position) + 1;
}

bool test_strings_equal(std::string_view first, std::string_view second) { return first == second; }

bool test_strings_differ(std::string_view first, std::string_view second) {
  return first != second;
}

}  // namespace screen
