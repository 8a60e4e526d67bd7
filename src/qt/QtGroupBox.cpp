/*
 * Keeps a QGroupBox in step with its TGroupBox: Apply sets the title and passes on font and common
 * changes, and painting goes to GroupFrame.
 */
#include "qt/QtGroupBox.h"

#include "qt/QtConvert.h"
#include "qt/QtGroupFrame.h"
#include "ui/GroupBox.h"

QtGroupBox::QtGroupBox(TGroupBox& box, QWidget* parent, QtPeerContext&)
    : QGroupBox(parent), FBox(box), FDefaultPalette(palette()) {}

void QtGroupBox::Apply(Change what) {
  if (what == Change::Created || what == Change::Caption) setTitle(ToQString(FBox.Caption()));
  ApplyFont(*this, FBox, what, FDefaultPalette, QPalette::WindowText);
  ApplyCommon(*this, FBox, what);
}

// Replaces QGroupBox's own painting so that the frame's top line runs through the caption.
void QtGroupBox::paintEvent(QPaintEvent*) {
  GroupFrame::Paint(*this);
}
