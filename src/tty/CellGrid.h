#pragma once

#include "tty/CellGeometry.h"
#include "ui/Types.h"

#include <string>
#include <string_view>
#include <vector>

// How a cell looks: colours as 24-bit values (system colours already resolved), a few
// attributes, and the hyperlink it belongs to (0 for none, else an index into the grid's links).
struct CellStyle {
  TColor fg = clBlack;
  TColor bg = 0xC0C0C0;
  bool bold = false;
  bool underline = false;
  bool reverse = false;
  int link = 0;
  bool operator==(const CellStyle&) const = default;
};

// One cell: a character, or the right half of the full-width character before it (code 0).
struct Cell {
  char32_t code = U' ';
  CellStyle style;
  bool operator==(const Cell&) const = default;
};

// The whole screen as cells, drawn by the peers and written to the terminal by ScreenWriter.
// Nothing is ever written outside the grid or outside the clip box a caller gives.
class CellGrid {
public:
  CellGrid(int cols = 0, int rows = 0) { Resize(cols, rows); }
  // Clears the grid to blanks of the given size.
  void Resize(int cols, int rows);
  void Clear(const CellStyle& style = {});
  int Cols() const { return FCols; }
  int Rows() const { return FRows; }
  CellRect Bounds() const { return {0, 0, FCols, FRows}; }
  const Cell& At(int col, int row) const { return FCells[Index(col, row)]; }

  void Fill(CellRect box, const CellStyle& style, char32_t code = U' ');
  // A character at col, row when it fits inside clip; a full-width one needs both cells, else
  // a blank stands in for it. Characters that take no cells are left out.
  void Put(int col, int row, char32_t code, const CellStyle& style, const CellRect& clip);
  // Text from col, row on one line, clipped; returns the column after it.
  int Text(int col, int row, std::string_view utf8, const CellStyle& style, const CellRect& clip);
  // A box-drawing frame along the edges of box (single or double lines), clipped.
  void Frame(const CellRect& box, const CellStyle& style, bool doubled, const CellRect& clip);
  // Changes the style of the cells in box, keeping their characters.
  void Restyle(CellRect box, const CellStyle& style);

  // Hyperlinks: their targets, numbered from 1.
  int AddLink(const std::string& target);
  const std::string& Link(int id) const { return FLinks.at(id - 1); }

private:
  int Index(int col, int row) const { return row * FCols + col; }
  // Blanks the other half of a full-width character that a write at col, row splits.
  void Unsplit(int col, int row);

  int FCols = 0, FRows = 0;
  std::vector<Cell> FCells;
  std::vector<std::string> FLinks;
};
