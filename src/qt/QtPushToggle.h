#pragma once

#include "qt/QtPeer.h"
#include "qt/QtPeerContext.h"

#include <QPushButton>

class TButtonControl;

// The push-button look of a check box or radio button: a button that shows pressed while the
// model's control is checked. A click is queued; the model decides the new state.
class QtPushToggle : public QPushButton, public QtPeer {
public:
  QtPushToggle(TButtonControl& control, QWidget* parent, QtPeerContext& context);
  QWidget& Widget() override { return *this; }
  void Apply(Change what) override;

private:
  bool Checked() const;

  TButtonControl& FControl;
  QPalette FDefaultPalette;
};
