#include "tty/TtyEdit.h"

#include "tty/CellText.h"

void TtyEdit::Draw(const TtyCanvas& canvas) {
  CellStyle field = canvas.style;
  field.bg = clWhite;
  // White and the dialog's silver are one colour there: the field is underlined instead.
  field.underline = canvas.fewColors;
  canvas.Fill(field);
  const std::string& text = FModel.Text();
  const int row = canvas.MiddleRow();
  // Room for the cursor after the text while focused.
  const int cursor = canvas.focused && !FModel.ReadOnly() ? 1 : 0;
  int col = 0;
  if (FModel.Alignment() == TAlignment::taRightJustify)
    col = canvas.box.cols - cursor - TextCells(text);
  else if (FModel.Alignment() == TAlignment::taCenter)
    col = (canvas.box.cols - TextCells(text)) / 2;
  // A text longer than the field keeps its end in view, where the typing is.
  if (col < 0 || (cursor && col + TextCells(text) >= canvas.box.cols))
    col = canvas.box.cols - cursor - TextCells(text);
  CellStyle shown = field;
  shown.underline = canvas.focused || canvas.fewColors;
  shown.reverse = canvas.focused && FModel.TextSelected();
  const int end = canvas.Text(col, row, text, shown);
  if (cursor) {
    CellStyle mark = field;
    mark.reverse = true;
    canvas.Put(end, row, U' ', mark);
  }
}

void TtyEdit::Needs(LayoutItem& item) const {
  // Room for a few characters and the cursor after them.
  item.minCols = 6;
}
