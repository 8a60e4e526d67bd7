/*
 * Paints a panel: every bevel that is not bvNone is drawn as a shaded frame of the bevel width,
 * and the caption is centred in the space left inside.
 */
#include "qt/QtPanel.h"

#include "qt/QtConvert.h"
#include "ui/Panel.h"

#include <QPainter>
#include <qdrawutil.h>

QtPanel::QtPanel(TPanel& panel, QWidget* parent, QtPeerContext&)
    : QWidget(parent), FPanel(panel), FDefaultPalette(palette()) {}

void QtPanel::Apply(Change what) {
  ApplyFont(*this, FPanel, what, FDefaultPalette, QPalette::WindowText);
  ApplyColor(*this, FPanel, what, FDefaultPalette, QPalette::Window);
  // The caption and the options are read only while painting, so a repaint is enough.
  if (what == Change::Caption || what == Change::Options) update();
  ApplyCommon(*this, FPanel, what);
}

void QtPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect area = rect();
  const int width = std::max(0, FPanel.BevelWidth());
  // Each bevel drawn shrinks the area by its width on every side. For example, width 2 with both
  // bevels leaves 4 pixels on each edge.
  for (TBevelCut cut : {FPanel.BevelOuter(), FPanel.BevelInner()}) {
    if (cut == TBevelCut::bvNone || width == 0) continue;
    qDrawShadePanel(&painter, area, palette(), cut == TBevelCut::bvLowered, width);
    area.adjust(width, width, -width, -width);
  }
  if (!FPanel.Caption().empty())
    painter.drawText(area, Qt::AlignCenter, ToQString(FPanel.Caption()));
}
