#include "qt/QtOwner.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>

namespace {

// A shown window of ours, other than `except`.
const QtOwnWindow* Ours(const QWidget* widget, const QWidget* except) {
  const auto* window = dynamic_cast<const QtOwnWindow*>(widget);
  return window && widget != except && widget->isVisible() ? window : nullptr;
}

} // namespace

QWidget* OwnerWindow(const QWidget* except) {
  if (QWidget* active = QApplication::activeWindow(); Ours(active, except)) return active;
  // While a box or a modal window is up the others are disabled; one of them still owns it.
  QWidget* disabled = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (Ours(widget, except)) {
      if (widget->isEnabled()) return widget;
      if (!disabled) disabled = widget;
    }
  return disabled;
}

bool OursOnTop(const QWidget* except) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (const QtOwnWindow* window = Ours(widget, except); window && window->Above()) return true;
  return false;
}

void SetOwner(QWidget& window, QWidget* owner) {
  window.winId();
  window.windowHandle()->setTransientParent(owner ? (owner->winId(), owner->windowHandle())
                                                  : nullptr);
}

bool ReturnToModal() {
  QWindow* modal = QGuiApplication::modalWindow();
  if (!modal || !modal->isVisible()) return false;
  modal->raise();
  modal->requestActivate();
  return true;
}
