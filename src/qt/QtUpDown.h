#pragma once

#include "qt/QtPeer.h"
#include "qt/QtPeerContext.h"

#include <QWidget>

class QToolButton;
class TUpDown;

// An up-down: an up arrow above a down arrow, each press (and each repeat while held) queued
// as a step. It never takes the focus; its edit does, and passes the arrow keys on.
class QtUpDown : public QWidget, public QtPeer {
public:
  QtUpDown(TUpDown& updown, QWidget* parent, QtPeerContext& context);
  QWidget& Widget() override { return *this; }
  void Apply(Change what) override;

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  QToolButton* Arrow(Qt::ArrowType type, int direction, EventQueue& events);

  TUpDown& FUpDown;
  QToolButton* FUp;
  QToolButton* FDown;
};
