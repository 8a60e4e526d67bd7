/*
 * Stores the screen as a row-major cell vector plus hyperlink targets. Fill, Text and Frame all go
 * through Put, which clips to both the caller's box and the grid. Put pairs each full-width
 * character with a code-0 cell to its right and blanks any half an overwrite leaves behind. Resize
 * and Clear drop every link.
 */
#include "tty/CellGrid.h"

#include "tty/CellText.h"

void CellGrid::Resize(int cols, int rows) {
  FCols = cols > 0 ? cols : 0;
  FRows = rows > 0 ? rows : 0;
  // Anew rather than assigned: the cells of a larger size are given back.
  FCells = std::vector<Cell>(static_cast<std::size_t>(FCols) * FRows);
  FLinks.clear();
}

void CellGrid::Clear(const CellStyle& style) {
  FCells.assign(FCells.size(), Cell{U' ', style});
  FLinks.clear();
}

void CellGrid::Unsplit(int col, int row) {
  Cell& here = FCells[Index(col, row)];
  // Overwriting a right half orphans the character before it, and overwriting a wide character
  // orphans its right half; either orphan becomes a space.
  if (here.code == 0 && col > 0) FCells[Index(col - 1, row)].code = U' ';
  if (here.code != 0 && CharCells(here.code) == 2 && col + 1 < FCols)
    FCells[Index(col + 1, row)].code = U' ';
}

void CellGrid::Fill(CellRect box, const CellStyle& style, char32_t code) {
  box = box.Intersect(Bounds());
  for (int row = box.row; row < box.Bottom(); ++row)
    for (int col = box.col; col < box.Right(); ++col)
      Put(col, row, code, style, box);
}

void CellGrid::Restyle(CellRect box, const CellStyle& style) {
  box = box.Intersect(Bounds());
  for (int row = box.row; row < box.Bottom(); ++row)
    for (int col = box.col; col < box.Right(); ++col)
      FCells[Index(col, row)].style = style;
}

void CellGrid::Put(int col, int row, char32_t code, const CellStyle& style, const CellRect& clip) {
  const CellRect box = clip.Intersect(Bounds());
  const int cells = CharCells(code);
  if (cells == 0 || !box.Contains(col, row)) return;
  code = Shown(code);
  // A wide character whose right half falls outside the clip becomes a space, so nothing lands
  // beyond the clip.
  if (cells == 2 && !box.Contains(col + 1, row)) code = U' ';
  Unsplit(col, row);
  FCells[Index(col, row)] = Cell{code, style};
  if (code != U' ' && cells == 2) {
    // The cell taking the code-0 half may itself start another wide character, whose own right
    // half must be blanked first.
    Unsplit(col + 1, row);
    FCells[Index(col + 1, row)] = Cell{0, style};
  }
}

int CellGrid::Text(int col, int row, std::string_view utf8, const CellStyle& style,
                   const CellRect& clip) {
  for (char32_t code : DecodeUtf8(utf8)) {
    Put(col, row, code, style, clip);
    col += CharCells(code);
  }
  return col;
}

int CellGrid::AddLink(const std::string& target) {
  FLinks.push_back(target);
  // Returning the new size makes the first id 1, leaving 0 for "no link", and Link subtracts 1.
  return static_cast<int>(FLinks.size());
}

void CellGrid::Frame(const CellRect& box, const CellStyle& style, bool doubled,
                     const CellRect& clip) {
  if (box.cols < 2 || box.rows < 1) return;
  const char32_t across = doubled ? U'═' : U'─', down = doubled ? U'║' : U'│';
  const int right = box.Right() - 1, bottom = box.Bottom() - 1;
  for (int col = box.col + 1; col < right; ++col) {
    Put(col, box.row, across, style, clip);
    if (bottom > box.row) Put(col, bottom, across, style, clip);
  }
  for (int row = box.row + 1; row < bottom; ++row) {
    Put(box.col, row, down, style, clip);
    Put(right, row, down, style, clip);
  }
  Put(box.col, box.row, doubled ? U'╔' : U'┌', style, clip);
  Put(right, box.row, doubled ? U'╗' : U'┐', style, clip);
  // A one-row box gets only its top line and top corners.
  if (bottom == box.row) return;
  Put(box.col, bottom, doubled ? U'╚' : U'└', style, clip);
  Put(right, bottom, doubled ? U'╝' : U'┘', style, clip);
}
