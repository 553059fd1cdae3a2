/*
 * Checks the text operations on byte strings: uppercasing only a to z, trimming only spaces,
 * taking a left part with negative counts read as zero, a one-based case-sensitive search that
 * gives 0 for no match, exact comparisons, and the makers of space, one-character and joined
 * strings.
 */
#include "screen/text.h"

#include <gtest/gtest.h>

namespace {

using namespace screen;

TEST(TextOperations, UppercaseChangesOnlyTheLettersAToZ) {
  // Bytes above 127 and braces pass through unchanged; only the lowercase letters a to z are
  // mapped.
  EXPECT_EQ(uppercase_string("go north? \x81\xe1{z}az"), "GO NORTH? \x81\xe1{Z}AZ");
}

TEST(TextOperations, TrimsRemoveOnlySpacesAtTheirOwnEnd) {
  // A tab is not a space to the trims, so it stops them.
  EXPECT_EQ(trim_leading_spaces("  a b \t "), "a b \t ");
  EXPECT_EQ(trim_trailing_spaces("\t a  b  "), "\t a  b");
  EXPECT_EQ(trim_leading_spaces("    "), "");
  EXPECT_EQ(trim_trailing_spaces(""), "");
}

TEST(TextOperations, TakeLeftCharsCountsBelowZeroAsZero) {
  EXPECT_EQ(take_left_chars("ABC", 2), "AB");
  EXPECT_EQ(take_left_chars("ABC", 5), "ABC");
  EXPECT_EQ(take_left_chars("", -1), "");
  EXPECT_EQ(take_left_chars("A", -1), "");
}

TEST(TextOperations, FindSubstringIsOneBasedCaseSensitiveAndFindsInsideWords) {
  // WEST starts at the tenth byte of "NORTH OR WEST"; since positions count from 1, 0 is free to
  // mean no match.
  EXPECT_EQ(find_substring("NORTH OR WEST", "WEST"), 10);
  EXPECT_EQ(find_substring("NORTH OR WEST", "NORTH"), 1);
  EXPECT_EQ(find_substring("WEST OR SOUTH", "EAST"), 0);
  EXPECT_EQ(find_substring("north", "NORTH"), 0);
  EXPECT_EQ(find_substring("NORTHEAST", "EAST"), 6);
}

TEST(TextOperations, ComparisonsNeedTheSameLengthAndBytes) {
  EXPECT_TRUE(test_strings_equal("N", "N"));
  EXPECT_FALSE(test_strings_equal("NORTH", "N"));
  EXPECT_FALSE(test_strings_equal("n", "N"));
  EXPECT_TRUE(test_strings_differ("GO  NORTH", "GO NORTH"));
  EXPECT_FALSE(test_strings_differ("", ""));
}

TEST(TextOperations, MakersBuildTheirTexts) {
  EXPECT_EQ(make_space_string(38), std::string(38, ' '));
  EXPECT_EQ(make_char_string(65), "A");
  EXPECT_EQ(concatenate_strings("AB", "C"), "ABC");
}

}  // namespace
