/*
 * Builds an up-down as two auto-repeating tool buttons that never take the focus. Each button's
 * click pushes a step of +1 or -1 for the bound TUpDown onto the event queue. resizeEvent splits
 * the widget's height between the two arrows.
 */
#include "qt/QtUpDown.h"

#include "ui/EventQueue.h"
#include "ui/UpDown.h"

#include <QToolButton>

QtUpDown::QtUpDown(TUpDown& updown, QWidget* parent, QtPeerContext& context)
    : QWidget(parent), FUpDown(updown), FUp(Arrow(Qt::UpArrow, +1, context.events)),
      FDown(Arrow(Qt::DownArrow, -1, context.events)) {
  setFocusPolicy(Qt::NoFocus);
}

QToolButton* QtUpDown::Arrow(Qt::ArrowType type, int direction, EventQueue& events) {
  auto* button = new QToolButton(this);
  button->setObjectName(type == Qt::UpArrow ? QStringLiteral("up") : QStringLiteral("down"));
  button->setArrowType(type);
  // A screen reader would read the arrows as nameless buttons.
  button->setAccessibleName(type == Qt::UpArrow ? QStringLiteral("上") : QStringLiteral("下"));
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRepeat(true);
  // The handler reads FUpDown only when a click comes. By then the constructor has finished, and
  // FUpDown is declared before the arrows, so it is bound before they are made.
  connect(button, &QToolButton::clicked, [this, &events, direction] {
    events.Push(EventQueue::ControlInput{&FUpDown, TUserInput::Step(direction)});
  });
  return button;
}

void QtUpDown::Apply(Change what) {
  // The position shows in the bound edit; the arrows themselves have nothing to show.
  ApplyCommon(*this, FUpDown, what);
}

void QtUpDown::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // For a height of 21, half is 10: the up arrow takes rows 0 to 9 and the down arrow the
  // remaining 11, so any odd pixel goes to the lower arrow.
  const int half = height() / 2;
  FUp->setGeometry(0, 0, width(), half);
  FDown->setGeometry(0, half, width(), height() - half);
}
