// Design pixels to terminal cells: a cell is 8 x 16 pixels.

#include "tty/CellGeometry.h"

#include <gtest/gtest.h>

namespace {

struct Mapping {
  const char* what;
  int x, y, width, height;
  CellRect cells;
};

void PrintTo(const Mapping& m, std::ostream* os) {
  *os << m.what;
}

class ToCellsTest : public testing::TestWithParam<Mapping> {};

TEST_P(ToCellsTest, MapsEdgesToTheCellsHoldingThem) {
  const Mapping& m = GetParam();
  EXPECT_EQ(ToCells(m.x, m.y, m.width, m.height), m.cells);
}

// In these cases both pixel edges floor to cells: "edges inside cells" starts at 10, giving column
// 1, and ends at 299, giving 37, so 36 columns; a positive size under one cell still keeps one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToCellsTest,
    testing::Values(Mapping{"aligned", 16, 32, 80, 48, {2, 2, 10, 3}},
                    Mapping{"edges inside cells", 10, 24, 289, 17, {1, 1, 36, 1}},
                    // The three labels and gauges of the main window stay on rows of their own.
                    Mapping{"label at 48", 0, 48, 156, 20, {0, 3, 19, 1}},
                    Mapping{"gauge at 72", 10, 72, 289, 17, {1, 4, 36, 1}},
                    Mapping{"smaller than a cell keeps one", 3, 3, 2, 2, {0, 0, 1, 1}},
                    Mapping{"no size, no cells", 40, 40, 0, 0, {5, 2, 0, 0}},
                    Mapping{"negative size is none", 40, 40, -5, -5, {5, 2, 0, 0}},
                    Mapping{"left of and above the screen", -20, -20, 40, 40, {-3, -2, 5, 3}},
                    Mapping{"a window flush right on 640", 314, 174, 326, 210, {39, 10, 41, 14}}));

// Inset takes left, top, right and bottom: 10 - 1 - 1 = 8 columns and 5 - 2 - 1 = 2 rows; insets
// wider than the rectangle leave it empty, as does an intersection that only touches at column 10.
TEST(CellRectTest, IntersectAndInset) {
  const CellRect a{0, 0, 10, 5};
  EXPECT_EQ(a.Intersect({8, 3, 10, 10}), (CellRect{8, 3, 2, 2}));
  EXPECT_TRUE(a.Intersect({10, 0, 3, 3}).Empty());
  EXPECT_EQ(a.Inset(1, 2, 1, 1), (CellRect{1, 2, 8, 2}));
  EXPECT_TRUE(a.Inset(6, 0, 6, 0).Empty());
}

// C++ division truncates toward zero, so -1 / 8 would be 0, while the cell holding pixel -1 is -1.
TEST(FloorDivTest, RoundsTowardMinusInfinity) {
  EXPECT_EQ(FloorDiv(15, 8), 1);
  EXPECT_EQ(FloorDiv(16, 8), 2);
  EXPECT_EQ(FloorDiv(-1, 8), -1);
  EXPECT_EQ(FloorDiv(-8, 8), -1);
  EXPECT_EQ(FloorDiv(-9, 8), -2);
}

} // namespace
