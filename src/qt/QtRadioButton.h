#pragma once

#include "qt/QtPeer.h"
#include "qt/QtPeerContext.h"

#include <QRadioButton>

class TRadioButton;

// A radio button. Qt's own exclusivity is off: the model clears the siblings. A click is
// queued, and the button keeps showing the model's state until the model has checked it.
class QtRadioButton : public QRadioButton, public QtPeer {
public:
  QtRadioButton(TRadioButton& button, QWidget* parent, QtPeerContext& context);
  QWidget& Widget() override { return *this; }
  void Apply(Change what) override;

private:
  TRadioButton& FButton;
  QPalette FDefaultPalette;
};
