// Phrase wrapping with a width each desktop supplies; here terminal-like cells (ASCII one,
// anything else two).

#include "ui/PhraseWrap.h"
#include "base/Utf8.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

int Cells(std::string_view text) {
  int cells = 0;
  for (char32_t code : DecodeUtf8(text))
    cells += code < 0x80 ? 1 : 2;
  return cells;
}

TEST(PhraseWrapTest, LinesEndAfterPhrasesWhereOneFits) {
  struct Case {
    const char* text;
    int limit;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"短い文。", 8, {"短い文。"}},
      // After the full stop, not where the width runs out.
      {"残りが少なくなりました。減らしましょう。",
       26,
       {"残りが少なくなりました。", "減らしましょう。"}},
      {"一つ目、二つ目、三つ目", 18, {"一つ目、二つ目、", "三つ目"}},
      {"Cannot load the module, try again", 25, {"Cannot load the module,", "try again"}},
      // A phrase wider than the limit alone breaks inside it.
      {"あいうえおかきくけこ", 8, {"あいうえ", "おかきく", "けこ"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"一行目\n二行目", 40, {"一行目", "二行目"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WrapPhrases(c.text, Cells, c.limit), c.lines) << c.text;
}

TEST(PhraseWrapTest, HostileTextAndTinyLimitsStillEnd) {
  // Each character on its own line when nothing fits; bytes that are not UTF-8 count as one
  // replacement character each.
  EXPECT_THAT(WrapPhrases("あい", Cells, 0), ::testing::ElementsAre("あ", "い"));
  EXPECT_THAT(WrapPhrases("ab", Cells, -5), ::testing::ElementsAre("a", "b"));
  EXPECT_EQ(WrapPhrases("\xFF\xFE", Cells, 2).size(), 2u);
  EXPECT_THAT(WrapPhrases("", Cells, 10), ::testing::ElementsAre(""));
}

} // namespace
