/*
 * Draws a white field with the model's text and a down arrow at its right end, in reverse video
 * while focused.
 */
#include "tty/TtyComboBox.h"

void TtyComboBox::Draw(const TtyCanvas& canvas) {
  CellStyle field = canvas.style;
  field.bg = clWhite;
  field.reverse = canvas.focused;
  canvas.Fill(field);
  canvas.Text(0, canvas.MiddleRow(), FModel.Text(), field);
  canvas.Put(canvas.box.cols - 1, canvas.MiddleRow(), U'▼', field);
}
