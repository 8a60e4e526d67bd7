// A window keeps its place through a resize of the terminal, as a share of the room beside it:
// flush with a corner or an edge stays flush, a caption put off the screen comes back on, and a
// window larger than the terminal is shown from its top-left corner.

#include "tty/WindowAnchor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WindowAnchorTest, AWindowKeepsItsPlaceThroughAResize) {
  // Where the program put a 320 x 256 window on its 800 x 600 screen, the window's cells, and
  // where it stands in an 80 x 23 and in a 120 x 39 work area (the rows above the tray line).
  struct Case {
    const char* what;
    int left, top;
    int cols, rows;
    CellRect small, large;
  } const cases[] = {
      {"bottom-right corner", 480, 344, 40, 16, {40, 7, 40, 16}, {80, 23, 40, 16}},
      {"top-left corner", 0, 0, 40, 16, {0, 0, 40, 16}, {0, 0, 40, 16}},
      {"right edge, halfway down", 480, 172, 40, 16, {40, 4, 40, 16}, {80, 12, 40, 16}},
      {"caption above the screen", 100, -40, 40, 16, {8, 0, 40, 16}, {17, 0, 40, 16}},
      {"past the bottom-right corner", 900, 700, 40, 16, {40, 7, 40, 16}, {80, 23, 40, 16}},
      {"larger than the small terminal", 480, 344, 90, 30, {0, 0, 90, 30}, {30, 9, 90, 30}},
  };
  auto text = [](const CellRect& r) {
    return std::to_string(r.cols) + "x" + std::to_string(r.rows) + " at " + std::to_string(r.col) +
           "," + std::to_string(r.row);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowAnchor anchor = AnchorAt(c.left, c.top, 320, 256, 800, 600);
    EXPECT_EQ(text(PlaceAt(anchor, c.cols, c.rows, 80, 23)), text(c.small));
    EXPECT_EQ(text(PlaceAt(anchor, c.cols, c.rows, 120, 39)), text(c.large));
  }
}

} // namespace
