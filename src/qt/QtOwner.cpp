#include "qt/QtOwner.h"

#include "qt/QtFormWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>

namespace {

// A shown window of ours, other than `except`.
QtFormWindow* Ours(QWidget* widget, const QWidget* except) {
  auto* window = dynamic_cast<QtFormWindow*>(widget);
  return window && window != except && window->isVisible() ? window : nullptr;
}

} // namespace

QWidget* OwnerWindow(const QWidget* except) {
  if (QtFormWindow* active = Ours(QApplication::activeWindow(), except)) return active;
  // While a box or a modal window is up the others are disabled; one of them still owns it.
  QWidget* disabled = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (QtFormWindow* window = Ours(widget, except)) {
      if (window->isEnabled()) return window;
      if (!disabled) disabled = window;
    }
  return disabled;
}

bool OursOnTop(const QWidget* except) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (QtFormWindow* window = Ours(widget, except); window && window->Above()) return true;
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
