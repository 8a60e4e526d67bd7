/*
 * Mirrors a TTabSheet as a plain widget whose geometry comes from the page control that holds it.
 */
#include "qt/QtTabSheet.h"

#include "qt/QtPageControl.h"
#include "ui/PageControl.h"

QtTabSheet::QtTabSheet(TTabSheet& sheet, QWidget* parent, QtPeerContext&)
    : QWidget(parent), FSheet(sheet), FDefaultPalette(palette()) {}

void QtTabSheet::Apply(Change what) {
  ApplyFont(*this, FSheet, what, FDefaultPalette, QPalette::WindowText);
  ApplyCommon(*this, FSheet, what);
  // The page control's page area, two levels up, is where a sheet stands.
  auto* pages = parentWidget();
  // Outside a page control the sheet keeps only its font and common handling.
  auto* control = pages ? dynamic_cast<QtPageControl*>(pages->parentWidget()) : nullptr;
  if (!control) return;
  if (what == Change::Created || what == Change::Bounds) setGeometry(control->PageArea());
  // The caption is a tab's text, so the page control rebuilds its tabs.
  if (what == Change::Caption) control->Apply(Change::Items);
}
