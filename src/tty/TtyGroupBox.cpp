#include "tty/TtyGroupBox.h"

#include "tty/CellText.h"
#include "ui/GroupBox.h"

void TtyGroupBox::Draw(const TtyCanvas& canvas) {
  canvas.Fill(canvas.style);
  canvas.Frame(canvas.style, FModel.Caption());
}

void TtyGroupBox::Needs(LayoutItem& item) const {
  // The title between the corners, the frame lines around what it holds.
  item.minCols = 2 + TextCells(FModel.Caption());
  item.minRows = 2;
  item.container = true;
  item.frame = {1, 1, 1, 1};
}
