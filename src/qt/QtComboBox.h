#pragma once

#include "qt/QtPeer.h"
#include "qt/QtPeerContext.h"

#include <QComboBox>

class TComboBox;

// A drop-down list of the model's items. An item the user chooses is queued as the selection;
// the box keeps showing the model's item until the model has taken it.
class QtComboBox : public QComboBox, public QtPeer {
public:
  QtComboBox(TComboBox& box, QWidget* parent, QtPeerContext& context);
  QWidget& Widget() override { return *this; }
  void Apply(Change what) override;

private:
  TComboBox& FBox;
  QPalette FDefaultPalette;
};
