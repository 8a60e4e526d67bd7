/*
 * Draws a check box or radio button as a button that looks pressed while checked. The state comes
 * from whichever of the two the model turns out to be, and any other model draws raised and not
 * grayed.
 */
#include "tty/TtyPushToggle.h"

#include "tty/CellText.h"
#include "ui/CheckBox.h"
#include "ui/Label.h"
#include "ui/RadioButton.h"

void TtyPushToggle::Draw(const TtyCanvas& canvas) {
  bool pressed = false, grayed = false;
  if (auto* box = dynamic_cast<TCheckBox*>(&FModel)) {
    pressed = box->Checked();
    grayed = box->State() == TCheckBoxState::cbGrayed;
  } else if (auto* radio = dynamic_cast<TRadioButton*>(&FModel)) {
    pressed = radio->Checked();
  }
  // Pressed: dark and sunk in, at once told from the raised ones beside it.
  CellStyle face = canvas.style;
  if (pressed) {
    face.fg = clWhite;
    face.bg = clNavy;
    face.bold = true;
  } else if (grayed) {
    face.fg = clGray;
  }
  face.underline = canvas.focused;
  canvas.Fill(face);
  const std::string caption = StripAccelerator(FModel.Caption());
  // Either form adds one mark on each side of the caption, which is the 2 that Needs adds.
  const std::string text = pressed ? "▐" + caption + "▌" : "[" + caption + "]";
  canvas.Text(canvas.CenterCol(text), canvas.MiddleRow(), text, face);
}

void TtyPushToggle::Needs(LayoutItem& item) const {
  // The caption between its brackets.
  item.minCols = 2 + TextCells(StripAccelerator(FModel.Caption()));
}
