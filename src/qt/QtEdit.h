#pragma once

#include "qt/QtPeer.h"
#include "qt/QtPeerContext.h"

#include <QLineEdit>

#include <deque>

class TEdit;

// A one-line edit, also the right-aligned kind. Each text the user types is queued as the
// edit's new text; the Up and Down keys go to the model, which steps a bound up-down.
class QtEdit : public QLineEdit, public QtPeer {
public:
  QtEdit(TEdit& edit, QWidget* parent, QtPeerContext& context);
  QWidget& Widget() override { return *this; }
  void Apply(Change what) override;

private:
  TEdit& FEdit;
  EventQueue& FEvents;
  QPalette FDefaultPalette;
  // Texts queued but not yet taken by the model: while the user types on, the model's earlier
  // texts must not overwrite what the edit shows (and move its cursor).
  std::deque<QString> FQueued;
};
