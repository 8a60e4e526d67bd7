#pragma once

#include "tty/CellGrid.h"

#include <string_view>

// Where a peer draws: the grid, its own cells (box, in screen cells) and the cells it may
// touch (clip: its box within its parents'). Positions given to the helpers are relative to
// the box.
struct TtyCanvas {
  CellGrid& grid;
  CellRect box;
  CellRect clip;
  // The control has the focus in the window that takes the keys.
  bool focused = false;
  // Links are written as terminal hyperlinks (no display to open them with).
  bool hyperlinks = false;
  // The control's own colours: its font colour on its background.
  CellStyle style;
  // The terminal shows 8 colours or none: near colours become one.
  bool fewColors = false;

  CellRect Area() const { return box.Intersect(clip); }
  void Fill(const CellStyle& s) const { grid.Fill(Area(), s); }
  void Fill(CellRect relative, const CellStyle& s, char32_t code = U' ') const;
  int Text(int col, int row, std::string_view text, const CellStyle& s) const;
  void Put(int col, int row, char32_t code, const CellStyle& s) const;
  // A box-drawing frame around relative (the whole box by default), with a title in its top
  // line.
  void Frame(const CellStyle& s, std::string_view title = {}) const;
  void Frame(CellRect relative, const CellStyle& s, std::string_view title = {}) const;
  // A check mark ("[x]", "(*)") and a caption beside it, on the middle row; the caption is
  // inverted while focused.
  void Marked(std::string_view mark, std::string_view caption, bool captionLeft) const;
  // The column that centres a text in the box, and the middle row.
  int CenterCol(std::string_view text) const;
  int MiddleRow() const { return box.rows > 0 ? (box.rows - 1) / 2 : 0; }
};
