#include "qt/QtFocusStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionFocusRect>

void QtFocusStyle::Install() {
  if (dynamic_cast<QtFocusStyle*>(QApplication::style())) return;
  QApplication::setStyle(new QtFocusStyle(QApplication::style()->name()));
}

void QtFocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
  if (element != PE_FrameFocusRect) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  QPen dots(option->palette.color(QPalette::WindowText), 1, Qt::DotLine);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(dots);
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
  painter->restore();
}

void QtFocusStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
  QStyleOptionFocusRect frame;
  frame.QStyleOption::operator=(*option);
  frame.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
  drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
}
