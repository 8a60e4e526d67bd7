/*
 * Draws a push button as its bracketed caption, centred, and reports that same text's width as its
 * minimum, both without the accelerator marker.
 */
#include "tty/TtyButton.h"

#include "tty/CellText.h"
#include "ui/Button.h"
#include "ui/Label.h"

void TtyButton::Draw(const TtyCanvas& canvas) {
  CellStyle face = canvas.style;
  face.bold = FModel.Default();
  face.reverse = canvas.focused;
  canvas.Fill(canvas.style);
  const std::string text = "[ " + StripAccelerator(FModel.Caption()) + " ]";
  canvas.Text(canvas.CenterCol(text), canvas.MiddleRow(), text, face);
}

void TtyButton::Needs(LayoutItem& item) const {
  item.minCols = TextCells("[ " + StripAccelerator(FModel.Caption()) + " ]");
}
