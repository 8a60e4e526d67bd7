#include "tty/TtyGroupBox.h"

#include "ui/GroupBox.h"

void TtyGroupBox::Draw(const TtyCanvas& canvas) {
  canvas.Fill(canvas.style);
  canvas.Frame(canvas.style, FModel.Caption());
}
