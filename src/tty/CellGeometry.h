#pragma once

// A terminal cell stands for 8 x 16 pixels of the designs, so windows keep their proportions.
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

// The most cells the desktop draws across and down. A larger terminal (or a size reported by
// mistake or in malice) shows the program in its top-left part: the work and memory of a
// frame stay bounded, and no cell number can overflow what is computed from it.
constexpr int kMaxCols = 1000;
constexpr int kMaxRows = 500;

// A box of cells: its first column and row, and its size in cells.
struct CellRect {
  int col = 0, row = 0, cols = 0, rows = 0;

  int Right() const { return col + cols; }
  int Bottom() const { return row + rows; }
  bool Empty() const { return cols <= 0 || rows <= 0; }
  bool Contains(int c, int r) const { return c >= col && c < Right() && r >= row && r < Bottom(); }
  // The cells both boxes hold (empty when they do not meet).
  CellRect Intersect(const CellRect& other) const;
  // The box shrunk by the given cells on each side.
  CellRect Inset(int left, int top, int right, int bottom) const;
  bool operator==(const CellRect&) const = default;
};

// The cells a box of design pixels covers: each edge falls into the cell that holds it, and a
// box with a size keeps at least one cell in that direction, so that nothing small vanishes.
CellRect ToCells(int x, int y, int width, int height);

// Division that rounds toward minus infinity, for boxes partly off the screen.
int FloorDiv(int value, int divisor);
