/*
 * Implements the canvas helpers on the shared grid: each shifts box-relative positions by the
 * box's origin and clips every write to Area, the box within the clip.
 */
#include "tty/TtyCanvas.h"

#include "tty/CellText.h"

void TtyCanvas::Fill(CellRect relative, const CellStyle& s, char32_t code) const {
  relative.col += box.col;
  relative.row += box.row;
  for (int row = relative.row; row < relative.Bottom(); ++row)
    for (int col = relative.col; col < relative.Right(); ++col)
      grid.Put(col, row, code, s, Area());
}

int TtyCanvas::Text(int col, int row, std::string_view text, const CellStyle& s) const {
  // The grid's end column is turned back into a box-relative one, so callers can place the next
  // text after it, as Marked does.
  return grid.Text(box.col + col, box.row + row, text, s, Area()) - box.col;
}

void TtyCanvas::Put(int col, int row, char32_t code, const CellStyle& s) const {
  grid.Put(box.col + col, box.row + row, code, s, Area());
}

void TtyCanvas::Frame(const CellStyle& s, std::string_view title) const {
  Frame({0, 0, box.cols, box.rows}, s, title);
}

void TtyCanvas::Frame(CellRect r, const CellStyle& s, std::string_view title) const {
  grid.Frame({box.col + r.col, box.row + r.row, r.cols, r.rows}, s, false, Area());
  // A frame four cells wide or less gets no title. Otherwise the title starts one cell right of
  // the left corner, on a copy of the canvas clipped to the cells between the corners.
  if (!title.empty() && r.cols > 4) {
    // The title may not run over the right corner.
    TtyCanvas line = *this;
    line.clip = clip.Intersect({box.col + r.col + 1, box.row + r.row, r.cols - 2, 1});
    line.Text(r.col + 1, r.row, title, s);
  }
}

void TtyCanvas::Marked(std::string_view mark, std::string_view caption, bool captionLeft) const {
  CellStyle text = style;
  text.reverse = focused;
  const int row = MiddleRow();
  if (captionLeft) {
    const int end = Text(0, row, caption, text);
    // The mark and the caption are drawn with one blank between them, whichever comes first.
    Text(end + 1, row, mark, style);
  } else {
    const int end = Text(0, row, mark, style);
    Text(end + 1, row, caption, text);
  }
}

int TtyCanvas::CenterCol(std::string_view text) const {
  // A text wider than the box starts at column 0 rather than a negative one; 5 free cells give
  // column 2.
  const int free = box.cols - TextCells(text);
  return free > 0 ? free / 2 : 0;
}
