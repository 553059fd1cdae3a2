/*
 * Checks the text screen's printing rules on an 80-column, 30-row page. It covers when a print
 * moves to the next row, the pending wrap left by a print ending in column 80, and the scroll of
 * rows 1 to 29 that keeps row 30. It also covers clearing, colours, a one-row print area, and
 * copying between the shown page and a spare page. Finally it checks that only a change of picture
 * raises the shown page's generation. Rows are read back through a snapshot of the shown page,
 * with rows and columns counted from 1.
 */
#include "screen/text_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using screen::TextScreen;

std::string row_of(const TextScreen& text, int row) {
  screen::PageImage image;
  text.shown().snapshot(image);
  return image.row_text(row);
}

// Expects at most 80 characters, the row width.
std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

struct Cursor {
  int row, column;
  friend bool operator==(const Cursor&, const Cursor&) = default;
};
Cursor cursor_of(const TextScreen& text) { return {text.cursor_row(), text.cursor_column()}; }

class PrintingRules : public ::testing::Test {
 protected:
  // Every test starts from the state set_mode leaves, with the cursor at row 1, column 1, as the
  // colour and copy tests rely on.
  void SetUp() override { text.set_mode(); }
  TextScreen text;
};

TEST_F(PrintingRules, WrapCheckMovesOnlyATextThatWouldEndBeyondColumn80) {
  struct Case {
    int column;
    int length;
    bool moves;
  };
  // A text moves when column plus length minus one passes 80: column 2 with 80 characters ends at
  // 81 and moves, column 42 with 39 ends at 80 and stays, and a text starting in column 1 stays
  // however long it is.
  for (const Case c :
       {Case{1, 120, false}, Case{2, 79, false}, Case{2, 80, true}, Case{42, 39, false},
        Case{42, 40, true}, Case{80, 1, false}, Case{80, 2, true}}) {
    text.set_cursor(5, c.column);
    text.wrap_before_print(std::string(static_cast<std::size_t>(c.length), 'x'));
    const Cursor expected = c.moves ? Cursor{6, 1} : Cursor{5, c.column};
    EXPECT_EQ(cursor_of(text), expected) << "column " << c.column << ", length " << c.length;
  }
}

TEST_F(PrintingRules, TextEndingInColumn80HoldsTheCursorUntilTheLineEndMovesItOnce) {
  text.set_cursor(15, 42);
  // 42 + 39 - 1 = 80, so the print ends exactly in column 80 and the cursor reports row 16, column
  // 1 while the wrap is still pending.
  text.print(std::string(39, '-'), false);
  EXPECT_EQ(cursor_of(text), (Cursor{16, 1})) << "a pending wrap counts as done";
  // The wrap check finds the cursor already at the start of a new row and moves nothing.
  text.wrap_before_print("long text that would not fit after column 80");
  text.print("", true);
  EXPECT_EQ(cursor_of(text), (Cursor{16, 1})) << "the line end ends the pending wrap only";
  text.print("next", false);
  EXPECT_EQ(row_of(text, 16), padded("next"));
}

TEST_F(PrintingRules, TextAfterAHeldCursorStartsOnTheNextRow) {
  text.set_cursor(3, 79);
  text.print("ab", false);
  // The 'b' of "ab" fills column 80, so "c" starts row 4 instead of going on in row 3.
  text.print("c", false);
  EXPECT_EQ(row_of(text, 3).substr(78), "ab");
  EXPECT_EQ(row_of(text, 4), padded("c"));
}

TEST_F(PrintingRules, LongTextWrapsAt80ColumnsARow) {
  text.set_cursor(10, 3);
  // From column 3, 79 characters would end at 81, so the check moves the cursor to row 11 first
  // and row 10 stays blank; the line end then moves it to row 12.
  text.wrap_before_print(std::string(79, 'x'));
  text.print(std::string(79, 'x'), true);
  EXPECT_EQ(row_of(text, 10), std::string(80, ' '));
  EXPECT_EQ(row_of(text, 11), std::string(79, 'x') + " ");
  EXPECT_EQ(cursor_of(text), (Cursor{12, 1}));
}

TEST_F(PrintingRules, LineEndOnRow29ScrollsRows1To29AndLeavesRow30) {
  text.set_cursor(1, 1);
  text.print("top", false);
  text.set_cursor(2, 1);
  text.print("second", false);
  text.set_cursor(30, 1);
  text.print("bottom row", false);
  text.set_cursor(29, 1);
  // The line end on row 29 scrolls rows 1 to 29 up by one: "top" is lost, "second" rises to row 1,
  // this text to row 28, and row 29 is blanked, while row 30 lies outside the scroll.
  text.print("last printed row", true);
  EXPECT_EQ(row_of(text, 1), padded("second"));
  EXPECT_EQ(row_of(text, 28), padded("last printed row"));
  EXPECT_EQ(row_of(text, 29), std::string(80, ' '));
  EXPECT_EQ(row_of(text, 30), padded("bottom row"));
  EXPECT_EQ(cursor_of(text), (Cursor{29, 1}));
}

TEST_F(PrintingRules, WrapFromColumn80OfRow29ScrollsToo) {
  text.set_cursor(29, 80);
  // 'y' fills column 80 of row 29, and 'z' needs the next row, which scrolls just as a line end
  // there does.
  text.print("yz", false);
  EXPECT_EQ(row_of(text, 28).back(), 'y');
  EXPECT_EQ(row_of(text, 29), padded("z"));
}

TEST_F(PrintingRules, ClearBlanksEveryRowInTheBackgroundColourAndKeepsAPendingWrap) {
  text.set_cursor(30, 1);
  text.print("x", false);
  // The foreground comes first and the background second, as the check of cell (30, 80) after the
  // clear shows.
  text.set_colors(2, 1);
  text.set_cursor(7, 80);
  // '!' fills column 80 of row 7, so a wrap is pending when the clear runs.
  text.print("!", false);
  text.clear();
  screen::PageImage image;
  text.shown().snapshot(image);
  std::string blank_page;
  for (int row = 0; row < 30; ++row) blank_page += std::string(80, ' ') + '\n';
  EXPECT_EQ(image.to_string(), blank_page);
  EXPECT_EQ(image.cell(30, 80).background, 1);
  EXPECT_EQ(cursor_of(text), (Cursor{2, 1})) << "the wrap is still pending after the clear";
  // The line end only ends the pending wrap, so the cursor stays on row 2.
  text.print("", true);
  EXPECT_EQ(cursor_of(text), (Cursor{2, 1}));
}

TEST_F(PrintingRules, PrintsTakeTheCurrentColours) {
  text.set_colors(2, 0);
  text.print("g", false);
  text.set_colors(7, 4);
  text.print("r", false);
  screen::PageImage image;
  text.shown().snapshot(image);
  EXPECT_EQ(image.cell(1, 1), (screen::Cell{'g', 2, 0}));
  EXPECT_EQ(image.cell(1, 2), (screen::Cell{'r', 7, 4}));
}

TEST_F(PrintingRules, OneRowPrintAreaBlanksItsRowOnALineEnd) {
  text.set_cursor(30, 1);
  text.print("old text on the last row", false);
  // Setting the one-row area puts the cursor at its start; a line end there blanks the row instead
  // of moving on.
  text.set_print_area(30, 30);
  EXPECT_EQ(cursor_of(text), (Cursor{30, 1}));
  text.print("", true);
  EXPECT_EQ(row_of(text, 30), std::string(80, ' '));
  EXPECT_EQ(cursor_of(text), (Cursor{30, 1}));
}

TEST_F(PrintingRules, CopyPageCopiesThePictureButNotCursorOrColours) {
  text.print("saved", false);
  // Page 0 is the shown page and page 1 the spare, as the generation test below also shows.
  text.copy_page(0, 1);
  text.set_colors(2, 0);
  text.clear();
  text.print("changed", true);
  text.copy_page(1, 0);
  EXPECT_EQ(row_of(text, 1), padded("saved"));
  // The cursor and colours stay as the print of "changed" and the earlier set_colors left them:
  // row 2, foreground 2.
  EXPECT_EQ(cursor_of(text), (Cursor{2, 1}));
  EXPECT_EQ(text.foreground(), 2);
}

TEST_F(PrintingRules, EveryChangeToTheShownPageIsPublished) {
  // The generation must rise on each change of the shown picture, and on nothing else.
  const auto before = text.shown().generation();
  text.print("x", false);
  const auto after_print = text.shown().generation();
  EXPECT_GT(after_print, before);
  text.set_cursor(4, 4);
  EXPECT_EQ(text.shown().generation(), after_print) << "moving the cursor changes no picture";
  text.copy_page(0, 1);
  EXPECT_EQ(text.shown().generation(), after_print)
      << "copying to the spare page changes nothing shown";
  text.copy_page(1, 0);
  EXPECT_GT(text.shown().generation(), after_print);
}

}  // namespace
