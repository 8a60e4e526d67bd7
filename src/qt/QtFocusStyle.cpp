/*
 * Wraps the application's style in a proxy that draws every focus rectangle as a one-pixel dotted
 * frame in the window-text colour. It adds that frame over a push button that has the focus, and
 * it hands out standard icons asked for without an option as deferred icons.
 */
#include "qt/QtFocusStyle.h"

#include "qt/QtDeferredIcon.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFocusRect>

void QtFocusStyle::Install() {
  // A second call finds the wrapper installed already and does nothing.
  if (dynamic_cast<QtFocusStyle*>(QApplication::style())) return;
  // The proxy is built from the current style's name, so its base is a new style of that name;
  // QApplication takes ownership of the proxy.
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
  // Shrunk by one pixel at the right and bottom so the non-antialiased one-pixel pen stays inside
  // the option's rect.
  painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
  painter->restore();
}

void QtFocusStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
  QStyleOptionFocusRect frame;
  // Only the QStyleOption part of the button's option is copied; the rect is then replaced by the
  // style's focus area for push buttons.
  frame.QStyleOption::operator=(*option);
  frame.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
  drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
}

QIcon QtFocusStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
  // An option lives only for this call: an icon asked for with one is made now.
  if (option) return QProxyStyle::standardIcon(icon, option, widget);
  // Either may be gone by the time the icon is drawn.
  QPointer<const QtFocusStyle> style(this);
  QPointer<QWidget> asker(const_cast<QWidget*>(widget));
  return DeferredIcon([style, asker, icon] {
    // The base class is called directly, so the icon is not deferred a second time through this
    // override.
    return style ? style->QProxyStyle::standardIcon(icon, nullptr, asker) : QIcon();
  });
}
