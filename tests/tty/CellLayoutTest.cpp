// A window's design laid out in cells: texts whole, frames on lines of their own, no shared
// cells, the design's order and rows kept.

#include "tty/CellLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LayoutItem Item(int parent, int x, int y, int width, int height) {
  LayoutItem item;
  item.parent = parent;
  item.x = x;
  item.y = y;
  item.width = width;
  item.height = height;
  return item;
}

LayoutItem Label(int parent, int x, int y, int width, int cols) {
  LayoutItem item = Item(parent, x, y, width, 16);
  item.minCols = cols;
  return item;
}

LayoutItem Group(int parent, int x, int y, int width, int height) {
  LayoutItem item = Item(parent, x, y, width, height);
  item.container = true;
  item.frame = {1, 1, 1, 1};
  return item;
}

bool Within(const std::vector<LayoutItem>& items, int inner, int outer) {
  for (int i = inner; i >= 0; i = items[static_cast<std::size_t>(i)].parent)
    if (i == outer) return true;
  return false;
}

// What every layout must meet: each item has its cells, lies inside its parent's frame and
// the client area, and shares no cell with an item it is not nested in (pages of one page
// control, and an item inside the frame of a container drawn under it, excepted).
void ExpectSound(const std::vector<LayoutItem>& items, const CellLayout& layout) {
  ASSERT_EQ(layout.cells.size(), items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const CellRect& box = layout.cells[i];
    SCOPED_TRACE("item " + std::to_string(i));
    EXPECT_GE(box.cols, items[i].minCols);
    EXPECT_GE(box.rows, items[i].minRows);
    EXPECT_GE(box.col, 0);
    EXPECT_GE(box.row, 0);
    EXPECT_LE(box.Right(), layout.cols);
    EXPECT_LE(box.Bottom(), layout.rows);
    if (const int p = items[i].parent; p >= 0) {
      const CellInsets& frame = items[static_cast<std::size_t>(p)].frame;
      const CellRect inside = layout.cells[static_cast<std::size_t>(p)].Inset(
          frame.left, frame.top, frame.right, frame.bottom);
      EXPECT_EQ(inside.Intersect(box), box) << "outside its parent's frame";
    }
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const int a = static_cast<int>(i), b = static_cast<int>(j);
      if (Within(items, a, b) || Within(items, b, a)) continue;
      // Pages of one page control, or what lies on them, may share cells.
      bool pages = false;
      for (std::size_t k = 0; k < items.size(); ++k)
        if (items[k].alternatives)
          for (int ca = a; ca >= 0; ca = items[static_cast<std::size_t>(ca)].parent)
            for (int cb = b; cb >= 0; cb = items[static_cast<std::size_t>(cb)].parent)
              if (ca != cb && items[static_cast<std::size_t>(ca)].parent == static_cast<int>(k) &&
                  items[static_cast<std::size_t>(cb)].parent == static_cast<int>(k))
                pages = true;
      // A later item drawn over a container lies inside its frame.
      const CellInsets& frame = items[i].frame;
      const CellRect over = box.Inset(frame.left, frame.top, frame.right, frame.bottom);
      if (items[i].container && over.Intersect(layout.cells[j]) == layout.cells[j]) continue;
      if (!pages) {
        EXPECT_TRUE(box.Intersect(layout.cells[j]).Empty()) << "shares cells with " << j;
      }
    }
  }
}

TEST(CellLayoutTest, ALabelInAGroupBoxStaysOffItsFrameLines) {
  // The information window's box: a bold value 24 pixels down a 49-pixel box, which a plain
  // projection puts on the lower frame line; and one on the box's very first pixels, with the
  // room the window has and with too little.
  struct Case {
    const char* what;
    int x, y, roomRows;
  };
  for (const Case c : {Case{"low", 8, 24, 60}, Case{"low, tight", 8, 24, 2},
                       Case{"on the corner", 0, 0, 60}, Case{"on the corner, tight", 0, 0, 2}}) {
    SCOPED_TRACE(c.what);
    const std::vector<LayoutItem> items = {Group(-1, 8, 8, 193, 49),
                                           Label(0, 8 + c.x, 8 + c.y, 51, 13)};
    const CellLayout layout = Compact(items, 409, 121, 200, c.roomRows);
    ExpectSound(items, layout);
    const CellRect box = layout.cells[0], label = layout.cells[1];
    EXPECT_GT(label.row, box.row);
    EXPECT_LT(label.Bottom(), box.Bottom());
    EXPECT_GT(label.col, box.col);
    EXPECT_EQ(label.cols, 13) << "the value is whole";
  }
}

TEST(CellLayoutTest, LabelsOfOneDesignRowShareARow) {
  // The main window's caption and reading: the caption's text is wider than its design box.
  struct Case {
    int roomCols;
  };
  for (const Case c : {Case{200}, Case{10}}) {
    SCOPED_TRACE(c.roomCols);
    const std::vector<LayoutItem> items = {Label(-1, 0, 0, 150, 22), Label(-1, 152, 2, 32, 4),
                                           Label(-1, 0, 24, 289, 4)};
    const CellLayout layout = Compact(items, 310, 162, c.roomCols, 30);
    ExpectSound(items, layout);
    EXPECT_EQ(layout.cells[0].row, layout.cells[1].row);
    EXPECT_GE(layout.cells[1].col, layout.cells[0].Right());
    EXPECT_GT(layout.cells[2].row, layout.cells[0].row) << "the next design row stays below";
  }
}

TEST(CellLayoutTest, TheWidestTextOfAColumnSetsWhereTheNextColumnStarts) {
  const std::vector<LayoutItem> items = {Label(-1, 0, 0, 80, 20), Label(-1, 0, 16, 80, 30),
                                         Label(-1, 0, 32, 40, 5), Label(-1, 96, 8, 40, 3)};
  const CellLayout layout = Compact(items, 200, 64, 200, 60);
  ExpectSound(items, layout);
  EXPECT_EQ(layout.cells[1].cols, 30);
  EXPECT_GE(layout.cells[3].col, layout.cells[1].Right());
  EXPECT_EQ(layout.cells[0].col, layout.cells[1].col) << "the column keeps its left edge";
}

TEST(CellLayoutTest, NestedGroupsEachKeepTheirFrameLinesFree) {
  // A box in a box in a box, each child drawn on the very first design pixels of its parent,
  // and a label beside the inner one.
  std::vector<LayoutItem> items = {Group(-1, 0, 0, 300, 120), Group(0, 0, 0, 200, 80),
                                   Group(1, 0, 0, 100, 40), Label(2, 0, 0, 40, 9),
                                   Label(0, 208, 0, 40, 6)};
  const CellLayout layout = Compact(items, 300, 120, 200, 60);
  ExpectSound(items, layout);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(layout.cells[static_cast<std::size_t>(i)].row,
              layout.cells[static_cast<std::size_t>(i - 1)].row + 1);
    EXPECT_EQ(layout.cells[static_cast<std::size_t>(i)].col,
              layout.cells[static_cast<std::size_t>(i - 1)].col + 1);
  }
  EXPECT_GE(layout.cells[4].col, layout.cells[1].Right()) << "the label stays right of the box";
}

TEST(CellLayoutTest, PagesShareTheirCellsAndAButtonOverThemKeepsOffTheirContent) {
  // The settings dialog's shape: a page control (tabs, then a frame) with two pages, a group
  // reaching near the page's foot, and OK drawn over the page control's lower part.
  LayoutItem pages = Group(-1, 0, 0, 394, 225);
  pages.frame = {1, 2, 1, 1};
  pages.alternatives = true;
  LayoutItem page = Group(0, 8, 24, 378, 185);
  page.frame = {};
  LayoutItem ok = Label(-1, 223, 188, 75, 6);
  ok.height = 25;
  const std::vector<LayoutItem> items = {
      pages, page, Group(1, 16, 104, 369, 89), page, Group(3, 16, 32, 217, 145), ok};
  for (int rows : {60, 10}) {
    SCOPED_TRACE(rows);
    const CellLayout layout = Compact(items, 394, 225, 200, rows);
    ExpectSound(items, layout);
    const CellRect button = layout.cells[5];
    EXPECT_EQ(button.Intersect(layout.cells[0].Inset(1, 2, 1, 1)), button)
        << "OK stays inside the page control's frame";
    EXPECT_GE(button.row, layout.cells[2].Bottom());
    EXPECT_GE(button.row, layout.cells[4].Bottom());
  }
}

TEST(CellLayoutTest, ADesignLargerThanTheRoomIsCompactedAndStillSound) {
  const std::vector<LayoutItem> items = {Group(-1, 8, 8, 369, 65), Label(0, 8, 48, 40, 5),
                                         Label(0, 200, 48, 40, 4), Group(-1, 8, 80, 369, 81),
                                         Label(3, 8, 40, 400, 54)};
  const CellLayout roomy = Compact(items, 394, 225, 200, 60);
  const CellLayout tight = Compact(items, 394, 225, 40, 8);
  ExpectSound(items, roomy);
  ExpectSound(items, tight);
  EXPECT_GE(roomy.cols, 394 / 8) << "the design's size where there is room";
  EXPECT_EQ(roomy.cells[2].col, 200 / 8) << "and its places";
  EXPECT_EQ(tight.cols, 1 + 54 + 1) << "the widest text and its box's frame, no more";
  EXPECT_LT(tight.rows, roomy.rows);
}

} // namespace
