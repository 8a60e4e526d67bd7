#include "tty/TtyRadioButton.h"

#include "ui/Label.h"

void TtyRadioButton::Draw(const TtyCanvas& canvas) {
  canvas.Fill(canvas.style);
  const char* mark = FModel.Checked() ? "(*)" : "( )";
  canvas.Marked(mark, StripAccelerator(FModel.Caption()),
                FModel.Alignment() == TAlignment::taLeftJustify);
}
