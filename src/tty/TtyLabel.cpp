/*
 * Draws a label's text from the top-left cell over its background, and asks for as many columns as
 * the text takes.
 */
#include "tty/TtyLabel.h"

#include "tty/CellText.h"
#include "ui/Label.h"

void TtyLabel::Draw(const TtyCanvas& canvas) {
  canvas.Fill(canvas.style);
  canvas.Text(0, 0, FModel.DisplayText(), canvas.style);
}

void TtyLabel::Needs(LayoutItem& item) const {
  item.minCols = TextCells(FModel.DisplayText());
}
