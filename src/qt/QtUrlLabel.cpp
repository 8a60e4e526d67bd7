#include "qt/QtUrlLabel.h"

#include "qt/QtEventQueue.h"
#include "ui/UrlLabel.h"

#include <QMouseEvent>

QtUrlLabel::QtUrlLabel(TUrlLabel& label, QWidget* parent, QtPeerContext& context)
    : QtLabel(label, parent, context), FLink(label), FEvents(context.events) {}

void QtUrlLabel::mousePressEvent(QMouseEvent* event) {
  // Taking the press makes the release come here too, wherever the pointer is by then.
  FPressed = event->button() == Qt::LeftButton;
  event->setAccepted(FPressed);
}

void QtUrlLabel::mouseReleaseEvent(QMouseEvent* event) {
  bool click =
      FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  FPressed = false;
  if (click) FEvents.Push(QtEventQueue::ControlClicked{&FLink});
}
