#pragma once

#include "qt/QtPeer.h"
#include "qt/QtPeerContext.h"

#include <QWidget>

class TTabSheet;

// One page of a page control: it fills the page control's page area whatever its own bounds
// say, and shows only while it is the active page. Its caption is the tab's text.
class QtTabSheet : public QWidget, public QtPeer {
public:
  QtTabSheet(TTabSheet& sheet, QWidget* parent, QtPeerContext& context);
  QWidget& Widget() override { return *this; }
  void Apply(Change what) override;

private:
  TTabSheet& FSheet;
  QPalette FDefaultPalette;
};
