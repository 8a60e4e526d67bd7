/*
 * Keeps one process-wide watcher in a function-local static; each told event goes to the watcher
 * first, then to Qt's accessibility bus.
 */
#include "qt/QtAccessibleEvents.h"

#include <QAccessible>

namespace {

std::function<void(const QAccessibleEvent&)>& Watcher() {
  static std::function<void(const QAccessibleEvent&)> watcher;
  return watcher;
}

} // namespace

void TellAccessibility(QAccessibleEvent& event) {
  if (Watcher()) Watcher()(event);
  QAccessible::updateAccessibility(&event);
}

void WatchAccessibility(std::function<void(const QAccessibleEvent&)> watcher) {
  Watcher() = std::move(watcher);
}
