#pragma once

#include "qt/QtLabel.h"

class QtEventQueue;
class TUrlLabel;

// A link label: a label whose left click (press and release on it) is queued as the control's
// click. Its pointing hand comes with the control's cursor.
class QtUrlLabel : public QtLabel {
public:
  QtUrlLabel(TUrlLabel& label, QWidget* parent, QtPeerContext& context);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  TUrlLabel& FLink;
  QtEventQueue& FEvents;
  bool FPressed = false;
};
