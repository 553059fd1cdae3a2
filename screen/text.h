#pragma once
// Text operations on byte strings (code page 437): upper-casing changes only
// a to z, trimming removes only the space character.
#include <string>
#include <string_view>

namespace screen {

std::string uppercase_string(std::string_view text);
std::string trim_leading_spaces(std::string_view text);
std::string trim_trailing_spaces(std::string_view text);
// The leftmost count characters; a count below 0 gives the empty text.
std::string take_left_chars(std::string_view text, int count);
std::string make_char_string(int code);
std::string make_space_string(int count);
std::string concatenate_strings(std::string_view first, std::string_view second);
// 1-based position of the first occurrence of word in text, 0 when absent;
// exact bytes, so case-sensitive, and found inside longer words too.
int find_substring(std::string_view text, std::string_view word);
bool test_strings_equal(std::string_view first, std::string_view second);
bool test_strings_differ(std::string_view first, std::string_view second);

}  // namespace screen

namespace screen {
// The text that print_string is given to end a line and print nothing else.
inline constexpr std::string_view empty_line_string{};
}  // namespace screen
