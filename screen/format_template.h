#pragma once
// Formatting single-precision numbers into a template of digit positions
// ('#'), a decimal point ('.') and literal characters, such as " ###:##.###".
#include <string>
#include <string_view>

namespace screen {

// Appends to collector the template's literal characters from start on, the
// first numeric field there filled with value, and the literals after it up
// to the next field. Returns the template position of the next field, or 0
// when no field follows. The value is rounded half away from zero to the
// field's decimals, judged on the exact decimal expansion of the single
// value; the whole part is right-aligned with blanks and shows "0" below 1.
// A value too wide for its field is printed whole after a "%", however large;
// an infinity or NaN, which no field holds, as "%inf", "%-inf" or "%nan".
int format_single_by_template(std::string_view template_text, float value, int start,
                              std::string& collector);

}  // namespace screen
