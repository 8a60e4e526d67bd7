/*
 * Draws a check box's mark for its three states beside its caption through Marked, and reports the
 * cells they need.
 */
#include "tty/TtyCheckBox.h"

#include "tty/CellText.h"
#include "ui/Label.h"

void TtyCheckBox::Draw(const TtyCanvas& canvas) {
  canvas.Fill(canvas.style);
  const char* mark = FModel.State() == TCheckBoxState::cbChecked  ? "[x]"
                     : FModel.State() == TCheckBoxState::cbGrayed ? "[-]"
                                                                  : "[ ]";
  // Left-justified alignment puts the caption before the mark.
  canvas.Marked(mark, StripAccelerator(FModel.Caption()),
                FModel.Alignment() == TAlignment::taLeftJustify);
}

void TtyCheckBox::Needs(LayoutItem& item) const {
  // The mark, a blank and the caption.
  item.minCols = 4 + TextCells(StripAccelerator(FModel.Caption()));
}
