/*
 * Tests format_single_by_template, which writes one float into the next run of '#' characters of a
 * template, appends the result to a collector string and returns where the next field begins, or 0
 * at the template's end. Literal characters after a field go out with that field. A value too wide
 * for its field is shown whole after a '%', and infinities and NaN are shown as "inf" and "nan"
 * after a '%'. Decimals beyond what a 64-bit integer scale can carry come from the float's exact
 * expansion.
 */
#include "screen/format_template.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// A leading space, three digits for minutes, a colon, then two whole and three decimal digits for
// seconds.
constexpr const char* countdown_template = " ###:##.###";

// The countdown as the editor makes it: minutes, then seconds, collected.
std::string countdown(float minutes, float seconds) {
  std::string collected;
  // The minutes field runs from index 1 to 3 and carries the colon at index 4 with it. The call
  // returns 5, where the seconds field starts, and the seconds call then returns 0 at the
  // template's end.
  EXPECT_EQ(screen::format_single_by_template(countdown_template, minutes, 0, collected), 5);
  EXPECT_EQ(screen::format_single_by_template(countdown_template, seconds, 5, collected), 0);
  return collected;
}

TEST(FormatSingleByTemplate, CountdownMatchesEveryWorkedExample) {
  struct Case {
    int milliseconds_left;
    const char* shown;
  };
  for (const Case c :
       {Case{600000, "  10: 0.000"}, Case{599950, "   9:59.950"}, Case{599400, "   9:59.400"},
        Case{540000, "   9: 0.000"}, Case{65250, "   1: 5.250"}, Case{59999, "   0:59.999"},
        Case{12346, "   0:12.346"}, Case{500, "   0: 0.500"}, Case{50, "   0: 0.050"},
        Case{1, "   0: 0.001"}}) {
    // Worked case: 65250 ms is 65.25 s, giving 1 whole minute and 5.25 s. These show as "   1:
    // 5.250", with the seconds padded by a space, not a zero.
    const double left = c.milliseconds_left / 1000.0;
    const auto minutes = static_cast<float>(static_cast<int>(left / 60));
    const auto seconds = static_cast<float>(left - 60.0 * minutes);
    EXPECT_EQ(countdown(minutes, seconds), c.shown) << c.milliseconds_left << " ms left";
  }
}

TEST(FormatSingleByTemplate, RoundsHalfAwayFromZeroOnTheSingleValue) {
  struct Case {
    float value;
    const char* shown;
  };
  // 12.346f is held as 12.34599972: its expansion's fourth decimal is 9.
  for (const Case c : {Case{12.346f, "12.346"}, Case{0.0625f, " 0.063"}, Case{0.0005f, " 0.001"},
                       Case{0.0004999f, " 0.000"}, Case{59.9996f, "60.000"},
                       Case{123.0f, "%123.000"}, Case{9.9999f, "10.000"}, Case{-0.5f, "-0.500"}}) {
    std::string collected;
    // The field has two whole digits and three decimals. 59.9996 rounds up to 60.000 and still
    // fits, while 123 needs three whole digits and so gets the % marker. -0.5 uses the first
    // position for its sign.
    EXPECT_EQ(screen::format_single_by_template("##.###", c.value, 0, collected), 0);
    EXPECT_EQ(collected, c.shown) << c.value;
  }
}

TEST(FormatSingleByTemplate, ValuesNoFieldHoldsShowTheOverflowMarker) {
  struct Case {
    const char* template_text;
    float value;
    const char* shown;
  };
  // The whole digits are the exact values single precision holds: 1e20 is
  // held as 100000002004087734272, and 2 to the power 64 is the first value
  // whose whole part no 64-bit integer holds.
  for (const Case c : {Case{"##.###", 1e20f, "%100000002004087734272.000"},
                       Case{"##.###", -1e20f, "%-100000002004087734272.000"},
                       Case{"##.###", 18446744073709551616.0f, "%18446744073709551616.000"},
                       Case{"##.###", std::numeric_limits<float>::max(),
                            "%340282346638528859811704183484516925440.000"},
                       Case{"##.###", std::numeric_limits<float>::infinity(), "%inf"},
                       Case{"##.###", -std::numeric_limits<float>::infinity(), "%-inf"},
                       Case{"##.###", std::numeric_limits<float>::quiet_NaN(), "%nan"},
                       Case{"###", std::numeric_limits<float>::infinity(), "%inf"},
                       Case{"#.####", -std::numeric_limits<float>::quiet_NaN(), "%nan"}}) {
    std::string collected;
    // Every case overflows the field, yet the call still returns 0 and writes the whole value
    // after the '%'. A NaN with its sign bit set shows no minus sign.
    EXPECT_EQ(screen::format_single_by_template(c.template_text, c.value, 0, collected), 0);
    EXPECT_EQ(collected, c.shown) << c.template_text << " with " << c.value;
  }
}

TEST(FormatSingleByTemplate, DecimalsBeyondAnyIntegerScaleComeFromTheExactExpansion) {
  struct Case {
    float value;
    const char* shown;
  };
  // 0.1f is held as 0.100000001490116119384765625; the smallest subnormal,
  // about 1.4e-45, rounds to zero at any of these decimals.
  for (const Case c : {Case{0.1f, "0.10000000149011611938"},
                       Case{0.999999940395355224609375f, "0.99999994039535522461"},
                       Case{std::numeric_limits<float>::denorm_min(), "0.00000000000000000000"},
                       Case{-std::numeric_limits<float>::denorm_min(), "0.00000000000000000000"}}) {
    std::string collected;
    // Twenty decimals need a scale of 10^20, which is larger than any 64-bit integer (about
    // 1.8e19). These digits therefore have to come from the exact expansion. The negative
    // subnormal rounds to zero and is shown without a sign.
    EXPECT_EQ(screen::format_single_by_template("#.####################", c.value, 0, collected),
              0);
    EXPECT_EQ(collected, c.shown) << c.value;
  }
}

TEST(FormatSingleByTemplate, WholeFieldRightAlignsAndCarriesLiteralsToTheNextField) {
  // The collector starts with "x" to show that the call appends and keeps what was there.
  std::string collected = "x";
  EXPECT_EQ(screen::format_single_by_template(countdown_template, 7.0f, 0, collected), 5);
  EXPECT_EQ(collected, "x   7:") << "appends to what the collector held";
  collected.clear();
  EXPECT_EQ(screen::format_single_by_template(countdown_template, 1234.0f, 0, collected), 5);
  // 1234 needs four digits but the minutes field has three. The value goes out whole after a '%',
  // following the template's leading space, and the colon still follows it.
  EXPECT_EQ(collected, " %1234:") << "a value too wide is shown whole after a %";
}

}  // namespace
