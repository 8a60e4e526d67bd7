#include "qt/QtUrlLabel.h"

#include "ui/EventQueue.h"
#include "ui/UrlLabel.h"

#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

QtUrlLabel::QtUrlLabel(TUrlLabel& label, QWidget* parent, QtPeerContext& context)
    : QtLabel(label, parent, context), FLink(label), FEvents(context.events) {
  setFocusPolicy(Qt::StrongFocus);
}

void QtUrlLabel::Activate() {
  FEvents.Push(EventQueue::ControlClicked{&FLink});
}

void QtUrlLabel::paintEvent(QPaintEvent* event) {
  QtLabel::paintEvent(event);
  if (!hasFocus()) return;
  // A label draws no focus of its own.
  QStylePainter painter(this);
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  frame.backgroundColor = palette().color(backgroundRole());
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

void QtUrlLabel::mousePressEvent(QMouseEvent* event) {
  // Taking the press makes the release come here too, wherever the pointer is by then.
  FPressed = event->button() == Qt::LeftButton;
  event->setAccepted(FPressed);
}

void QtUrlLabel::mouseReleaseEvent(QMouseEvent* event) {
  bool click =
      FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  FPressed = false;
  if (click) Activate();
}
