#pragma once

#include "qt/QtLabel.h"

class EventQueue;
class TUrlLabel;

// A link label: a label whose left click (press and release on it) is queued as the control's
// click. Its pointing hand comes with the control's cursor. It takes the focus as the model
// gives it (the keys that open it are the model's) and shows it with a focus frame.
class QtUrlLabel : public QtLabel {
public:
  QtUrlLabel(TUrlLabel& label, QWidget* parent, QtPeerContext& context);
  // Opens the link as a click does; for a screen reader's press.
  void Activate();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  TUrlLabel& FLink;
  EventQueue& FEvents;
  bool FPressed = false;
};
