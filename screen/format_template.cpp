#include "screen/format_template.h"

#include <cmath>
#include <cstdint>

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

std::string format_field(const Field& field, float value) {
  // A float is exact in a double, and so is its product with a small power
  // of ten, so rounding the product rounds the exact decimal expansion.
  const double scale = std::pow(10.0, field.decimals);
  const auto scaled = static_cast<std::uint64_t>(std::round(std::fabs(double{value}) * scale));
  const auto unit = static_cast<std::uint64_t>(scale);
  const std::uint64_t whole = scaled / unit;
  std::string number = value < 0 && scaled != 0 ? "-" : "";
  if (whole != 0 || field.whole_digits > static_cast<int>(number.size())) {
    number += std::to_string(whole);
  }
  if (field.has_point) number += '.';
  if (field.decimals > 0) {
    std::string fraction = std::to_string(scaled % unit);
    number +=
        std::string(static_cast<std::size_t>(field.decimals) - fraction.size(), '0') + fraction;
  }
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
