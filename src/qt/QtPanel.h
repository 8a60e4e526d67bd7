#pragma once

#include "qt/QtPeer.h"
#include "qt/QtPeerContext.h"

#include <QWidget>

class TPanel;

// A panel: its background colour, an outer and an inner bevel (raised or lowered) of the
// bevel width, and its caption centred.
class QtPanel : public QWidget, public QtPeer {
public:
  QtPanel(TPanel& panel, QWidget* parent, QtPeerContext& context);
  QWidget& Widget() override { return *this; }
  void Apply(Change what) override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TPanel& FPanel;
  QPalette FDefaultPalette;
};
