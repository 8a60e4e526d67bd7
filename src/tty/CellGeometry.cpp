/*
 * Maps design pixels to terminal cells with floor division, so boxes lying partly left of or above
 * the screen round outward. Cell boxes also get intersection and inset that never yield a negative
 * size.
 */
#include "tty/CellGeometry.h"

#include <algorithm>

int FloorDiv(int value, int divisor) {
  int quotient = value / divisor;
  // C++ division truncates toward zero. For -3/8 the quotient is 0 with remainder -3, and the
  // signs differ, so the result is -1.
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

CellRect CellRect::Intersect(const CellRect& other) const {
  const int left = std::max(col, other.col), top = std::max(row, other.row);
  const int right = std::min(Right(), other.Right()), bottom = std::min(Bottom(), other.Bottom());
  if (right <= left || bottom <= top) return {left, top, 0, 0};
  return {left, top, right - left, bottom - top};
}

CellRect CellRect::Inset(int left, int top, int right, int bottom) const {
  return {col + left, row + top, std::max(0, cols - left - right),
          std::max(0, rows - top - bottom)};
}

CellRect ToCells(int x, int y, int width, int height) {
  CellRect cells;
  cells.col = FloorDiv(x, kCellWidth);
  cells.row = FloorDiv(y, kCellHeight);
  int right = FloorDiv(x + std::max(width, 0), kCellWidth);
  int bottom = FloorDiv(y + std::max(height, 0), kCellHeight);
  // With x=2 and width=3, col is 0 and right is floor(5/8)=0, so right becomes 1 and one cell is
  // kept.
  if (width > 0 && right == cells.col) right = cells.col + 1;
  if (height > 0 && bottom == cells.row) bottom = cells.row + 1;
  cells.cols = right - cells.col;
  cells.rows = bottom - cells.row;
  return cells;
}
