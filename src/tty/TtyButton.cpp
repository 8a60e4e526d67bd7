#include "tty/TtyButton.h"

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
