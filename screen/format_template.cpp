#include "screen/format_template.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace screen {
namespace {

struct Field {
  std::size_t begin = 0;  // position of the field's first character
  std::size_t end = 0;    // one past its last character
  int whole_digits = 0;   // '#' positions before the point
  int decimals = 0;       // '#' positions after the point
  bool has_point = false;
};

bool starts_field(std::string_view text, std::size_t position) {
  return text[position] == '#' ||
         (text[position] == '.' && position + 1 < text.size() && text[position + 1] == '#');
}

Field read_field(std::string_view text, std::size_t position) {
  Field field{.begin = position};
  while (position < text.size() && text[position] == '#') {
    ++field.whole_digits;
    ++position;
  }
  if (position < text.size() && text[position] == '.') {
    field.has_point = true;
    ++position;
    while (position < text.size() && text[position] == '#') {
      ++field.decimals;
      ++position;
    }
  }
  field.end = position;
  return field;
}

// Every finite float has at most this many whole digits, and its exact
// decimal expansion ends within this many decimals (the smallest subnormal is
// 2 to the power -149).
constexpr int float_whole_digits = std::numeric_limits<float>::max_exponent10 + 1;
constexpr int float_exact_decimals =
    std::numeric_limits<float>::digits - std::numeric_limits<float>::min_exponent;

// The digits of a finite value's magnitude, rounded half away from zero to
// `decimals` decimals: the whole digits ("0" below 1), then the decimals.
// Rounding works on the exact expansion, so only the first digit dropped
// decides, and no magnitude is out of range.
std::string rounded_digits(float value, int decimals) {
  std::array<char, float_whole_digits + 1 + float_exact_decimals> text;
  const auto written =
      std::to_chars(text.data(), text.data() + text.size(), std::fabs(double{value}),
                    std::chars_format::fixed, float_exact_decimals);
  const std::string_view expansion(text.data(), written.ptr);
  const auto point = expansion.find('.');
  const std::string_view fraction = expansion.substr(point + 1);
  const auto kept = std::min(static_cast<std::size_t>(decimals), fraction.size());
  std::string digits(expansion.substr(0, point));
  digits += fraction.substr(0, kept);
  digits.append(static_cast<std::size_t>(decimals) - kept, '0');
  if (kept == fraction.size() || fraction[kept] < '5') return digits;
  auto carry = digits.rbegin();
  while (carry != digits.rend() && *carry == '9') *carry++ = '0';
  if (carry == digits.rend()) return '1' + digits;
  ++*carry;
  return digits;
}

// An infinity or NaN fits no field: like any value too wide it is shown
// after the overflow marker, spelled as the C library prints it.
std::string format_non_finite(float value) {
  if (std::isnan(value)) return "%nan";
  return value < 0 ? "%-inf" : "%inf";
}

std::string format_field(const Field& field, float value) {
  if (!std::isfinite(value)) return format_non_finite(value);
  const std::string digits = rounded_digits(value, field.decimals);
  const auto decimals = static_cast<std::size_t>(field.decimals);
  const std::string_view whole = std::string_view(digits).substr(0, digits.size() - decimals);
  const bool shown_as_zero = digits.find_first_not_of('0') == std::string::npos;
  std::string number = value < 0 && !shown_as_zero ? "-" : "";
  if (whole != "0" || field.whole_digits > static_cast<int>(number.size())) number += whole;
  if (field.has_point) number += '.';
  number += std::string_view(digits).substr(whole.size());
  const auto width = field.end - field.begin;
  if (number.size() > width) return "%" + number;
  return std::string(width - number.size(), ' ') + number;
}

}  // namespace

int format_single_by_template(std::string_view template_text, float value, int start,
                              std::string& collector) {
  auto position = static_cast<std::size_t>(start);
  while (position < template_text.size() && !starts_field(template_text, position)) {
    collector += template_text[position++];
  }
  if (position == template_text.size()) return 0;
  const Field field = read_field(template_text, position);
  collector += format_field(field, value);
  position = field.end;
  while (position < template_text.size() && !starts_field(template_text, position)) {
    collector += template_text[position++];
  }
  return position < template_text.size() ? static_cast<int>(position) : 0;
}

}  // namespace screen
