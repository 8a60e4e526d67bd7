/*
 * Checks the layout of the help text's lines: its length, its opening 16 lines, its nine numbered
 * section headings in order each after an empty line, and where a sub-heading and the version
 * blocks fall. The fixture holds HelpText() and looks lines up by number from 1.
 */
#include "about/HelpText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

class HelpTextTest : public ::testing::Test {
protected:
  // The line number (from 1) of the first line equal to text at or after line from, or 0.
  std::size_t Find(const std::string& text, std::size_t from = 1) const {
    // from must be 1 or more: line from maps to index from - 1.
    auto at = std::find(lines.begin() + static_cast<std::ptrdiff_t>(from - 1), lines.end(), text);
    return at == lines.end() ? 0 : static_cast<std::size_t>(at - lines.begin()) + 1;
  }
  // at() throws std::out_of_range for 0 or a number past the end, so a bad lookup fails the test.
  const std::string& Line(std::size_t number) const { return lines.at(number - 1); }

  std::vector<std::string> lines = HelpText();
};

TEST_F(HelpTextTest, HasItsHeadAndContentsAndEndsWithAnEmptyLine) {
  ASSERT_EQ(lines.size(), 110u);
  EXPECT_EQ(lines.back(), "");
  const std::vector<std::string> head(lines.begin(), lines.begin() + 16);
  EXPECT_THAT(head,
              ElementsAre("Velmora Ver0.11", "", "Φこのヘルプは、右上のＸボタンで閉じてください。",
                          "", "目次   -----このプログラムはフリーウェアです。", "",
                          "1)このプログラムのあらまし", "2)目的", "3)動作環境", "4)使い方",
                          "5)アンインストール", "6)謝辞", "7)今後の改良しようかなと思う点",
                          "8)Histry", "9)後書き", ""));
}

TEST_F(HelpTextTest, EachSectionOpensWithItsHeadingAfterAnEmptyLineInOrder) {
  const char* const headings[] = {"1.このプログラムのあらまし",
                                  "2.目的",
                                  "3.動作環境",
                                  "4.使い方",
                                  "5.アンインストール",
                                  "6.謝辞",
                                  "7.今後の改良しようかなと思う点",
                                  "8.Histry",
                                  "9.後書き"};
  std::size_t previous = 0;
  std::vector<std::size_t> found;
  for (const char* heading : headings) {
    SCOPED_TRACE(heading);
    std::size_t at = Find(heading, previous + 1);
    // Each heading is searched after the previous one, so a missing or out-of-order heading gives
    // 0 and the assertion stops the loop.
    ASSERT_GT(at, previous);
    EXPECT_EQ(Line(at - 1), "");
    EXPECT_NE(Line(at + 1), "") << "a section says something";
    found.push_back(previous = at);
  }
  EXPECT_EQ(found.front(), 17u);

  // The sub-heading lies in section 4, the version blocks in order in section 8.
  std::size_t sub = Find("γ[起動後最小化の仕方]");
  EXPECT_GT(sub, found[3]);
  EXPECT_LT(sub, found[4]);
  std::size_t version = found[7];
  // Each block is searched after the last one found, so the five must appear in this order between
  // the headings of sections 8 and 9.
  for (const char* block : {"Ver0.01", "Ver0.02", "Ver0.03", "Ver0.10", "Ver0.11"}) {
    SCOPED_TRACE(block);
    version = Find(block, version + 1);
    EXPECT_GT(version, found[7]);
    EXPECT_LT(version, found[8]);
    EXPECT_NE(Line(version + 1), "") << "each block tells what changed";
  }
}

} // namespace
