#include "tty/TtyCheckBox.h"

#include "ui/Label.h"

void TtyCheckBox::Draw(const TtyCanvas& canvas) {
  canvas.Fill(canvas.style);
  const char* mark = FModel.State() == TCheckBoxState::cbChecked  ? "[x]"
                     : FModel.State() == TCheckBoxState::cbGrayed ? "[-]"
                                                                  : "[ ]";
  canvas.Marked(mark, StripAccelerator(FModel.Caption()),
                FModel.Alignment() == TAlignment::taLeftJustify);
}
