#pragma once

#include "qt/QtPeer.h"
#include "qt/QtPeerContext.h"

#include <QCheckBox>

class TCheckBox;

// A check box with its three states. A click is queued; the box keeps showing the model's
// state until the model has toggled it, since the model decides the next state (grayed or
// not).
class QtCheckBox : public QCheckBox, public QtPeer {
public:
  QtCheckBox(TCheckBox& box, QWidget* parent, QtPeerContext& context);
  QWidget& Widget() override { return *this; }
  void Apply(Change what) override;

private:
  TCheckBox& FBox;
  QPalette FDefaultPalette;
};
