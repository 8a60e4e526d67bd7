#include "qt/QtLabel.h"

#include "qt/QtConvert.h"
#include "ui/Label.h"

QtLabel::QtLabel(TLabel& label, QWidget* parent, QtPeerContext&)
    : QLabel(parent), FLabel(label), FDefaultPalette(palette()) {
  // A QLabel without a buddy would show the "&" marks literally, so it gets the display text.
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void QtLabel::Apply(Change what) {
  bool all = what == Change::Created;
  if (all || what == Change::Caption) setText(ToQString(FLabel.DisplayText()));
  ApplyFont(*this, FLabel, what, FDefaultPalette, QPalette::WindowText);
  // A label with a colour of its own paints it; one with its parent's stays transparent, so
  // that what lies under it shows.
  if (!FLabel.ParentColor())
    ApplyColor(*this, FLabel, what, FDefaultPalette, QPalette::Window);
  else if (what == Change::Color)
    setAutoFillBackground(false);
  ApplyCommon(*this, FLabel, what);
}
