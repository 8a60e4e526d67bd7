/*
 * Draws a radio button as a three-cell mark beside its caption; Needs counts the mark's three
 * cells plus one, then the caption.
 */
#include "tty/TtyRadioButton.h"

#include "tty/CellText.h"
#include "ui/Label.h"

void TtyRadioButton::Draw(const TtyCanvas& canvas) {
  canvas.Fill(canvas.style);
  const char* mark = FModel.Checked() ? "(*)" : "( )";
  canvas.Marked(mark, StripAccelerator(FModel.Caption()),
                FModel.Alignment() == TAlignment::taLeftJustify);
}

void TtyRadioButton::Needs(LayoutItem& item) const {
  item.minCols = 4 + TextCells(StripAccelerator(FModel.Caption()));
}
