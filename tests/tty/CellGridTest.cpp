// Text in cells: widths by wcwidth, clipping at a control's box, full-width characters that
// never end up split.

#include "tty/CellGrid.h"
#include "tty/CellText.h"

#include "TtyTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct Width {
  const char* text;
  int cells;
};

void PrintTo(const Width& w, std::ostream* os) {
  *os << '"' << w.text << '"';
}

class TextCellsTest : public testing::TestWithParam<Width> {};

TEST_P(TextCellsTest, CountsTheCellsATextTakes) {
  EXPECT_EQ(TextCells(GetParam().text), GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextCellsTest,
                         testing::Values(Width{"", 0}, Width{"sys", 3},
                                         Width{"システムリソース残り：", 22},
                                         Width{"ｷｬﾝｾﾙ", 5}, // half-width katakana
                                         Width{"GDI 50%", 7},
                                         Width{"e\xCC\x81", 1}, // e and a combining accent
                                         Width{"a\x01"
                                               "b",
                                               2},               // a control character
                                         Width{"\xFF\xFE", 2},   // not UTF-8: U+FFFD each
                                         Width{"\xE3\x82", 2},   // a cut character: each byte
                                         Width{"\xC0\xAF", 2})); // an overlong slash

struct Clip {
  const char* what;
  CellRect clip;
  int col;
  const char* text;
  const char* row; // row 0 of a 10-cell grid of dots afterwards
};

void PrintTo(const Clip& c, std::ostream* os) {
  *os << c.what;
}

class ClipTest : public testing::TestWithParam<Clip> {};

TEST_P(ClipTest, WritesOnlyInsideTheBox) {
  const Clip& c = GetParam();
  CellGrid grid(10, 2);
  grid.Fill(grid.Bounds(), {}, U'.');
  grid.Text(c.col, 0, c.text, {}, c.clip);
  EXPECT_EQ(Row(grid, 0), c.row);
  EXPECT_EQ(Row(grid, 1), "..........");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClipTest,
    testing::Values(Clip{"fits", {0, 0, 10, 1}, 2, "abc", "..abc....."},
                    Clip{"cut at the right edge", {0, 0, 5, 1}, 2, "abcdef", "..abc....."},
                    Clip{"starts left of the box", {3, 0, 4, 1}, 1, "abcdefgh", "...cdef..."},
                    Clip{"off the grid", {0, 0, 20, 1}, 8, "abcd", "........ab"},
                    Clip{"wide fits", {0, 0, 10, 1}, 0, "残り", "残り......"},
                    // Half a full-width character is never drawn: a blank stands in.
                    Clip{"wide cut", {0, 0, 3, 1}, 0, "残り", "残 ......."},
                    Clip{"wide at the grid's end", {0, 0, 10, 1}, 9, "残", "......... "},
                    Clip{"box on another row", {0, 1, 10, 1}, 0, "abc", ".........."},
                    // Never sent to the terminal as it is.
                    Clip{"a line separator", {0, 0, 10, 1}, 0, "a\u2028b", "a\uFFFDb......."}));

TEST(CellGridTest, OverwritingHalfAFullWidthCharacterBlanksTheOtherHalf) {
  CellGrid grid(6, 1);
  grid.Fill(grid.Bounds(), {}, U'.');
  grid.Text(0, 0, "残り", {}, grid.Bounds());
  grid.Put(1, 0, U'x', {}, grid.Bounds()); // the right half of 残
  EXPECT_EQ(Row(grid, 0), " xり..");
  grid.Put(2, 0, U'y', {}, grid.Bounds()); // the left half of り
  EXPECT_EQ(Row(grid, 0), " xy ..");
}

TEST(CellGridTest, ReturnsTheColumnAfterTheText) {
  CellGrid grid(4, 1);
  EXPECT_EQ(grid.Text(1, 0, "残りx", {}, grid.Bounds()), 6);
}

} // namespace
