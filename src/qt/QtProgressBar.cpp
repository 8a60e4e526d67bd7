/*
 * Mirrors the model's progress bar in a QProgressBar with no text, copying the range and then the
 * position.
 */
#include "qt/QtProgressBar.h"

#include "ui/ProgressBar.h"

QtProgressBar::QtProgressBar(TProgressBar& bar, QWidget* parent, QtPeerContext&)
    : QProgressBar(parent), FBar(bar) {
  setTextVisible(false);
}

void QtProgressBar::Apply(Change what) {
  if (what == Change::Created || what == Change::Value) {
    setRange(FBar.Min(), FBar.Max());
    setValue(FBar.Position());
  }
  ApplyCommon(*this, FBar, what);
}
