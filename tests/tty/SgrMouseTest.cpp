// Mouse reports in the SGR form, which any column fits in.

#include "tty/SgrMouse.h"

#include "tty/CellGeometry.h"

#include <gtest/gtest.h>

namespace {

using B = TtyMouse::Button;

TEST(SgrMouseTest, ReadsButtonsAndCellsFromOne) {
  struct Case {
    const char* params;
    char final;
    B button;
    int col, row;
  } cases[] = {
      {"0;240;5", 'M', B::Left, 239, 4},
      {"0;1;1", 'm', B::LeftRelease, 0, 0},
      {"2;300;60", 'M', B::Right, 299, 59},
      {"64;10;3", 'M', B::WheelUp, 9, 2},
      {"65;10;3", 'M', B::WheelDown, 9, 2},
      {"16;5;5", 'M', B::Left, 4, 4}, // with Ctrl
      // Beyond the largest screen drawn: at its edge, so a drag's sums cannot overflow.
      {"0;2147483647;2147483647", 'm', B::LeftRelease, kMaxCols - 1, kMaxRows - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.params);
    const std::optional<TtyMouse> mouse = ParseSgrMouse(c.params, c.final);
    ASSERT_TRUE(mouse);
    EXPECT_EQ(mouse->button, c.button);
    EXPECT_EQ(mouse->col, c.col);
    EXPECT_EQ(mouse->row, c.row);
  }
}

TEST(SgrMouseTest, PassesOverMovesOtherButtonsAndGarbage) {
  for (const char* params : {"32;10;10", "35;10;10", "1;10;10", "0;0;5", "0;5", "0;5;5;5", "a;1;1",
                             "0;1;", "", "-1;1;1", "0;99999999999;1"})
    EXPECT_FALSE(ParseSgrMouse(params, 'M')) << params;
  EXPECT_FALSE(ParseSgrMouse("0;1;1", 'x'));
  EXPECT_FALSE(ParseSgrMouse("2;1;1", 'm')) << "a right release is no click";
}

} // namespace
