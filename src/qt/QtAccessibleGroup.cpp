/*
 * Lists only the widget's direct child widgets that are neither windows nor hidden, in Qt's child
 * order. The list is rebuilt on every call, so child and indexOfChild agree only while nothing is
 * shown or hidden between the calls.
 */
#include "qt/QtAccessibleGroup.h"

#include <QWidget>

QtAccessibleGroup::QtAccessibleGroup(QWidget* widget, std::function<QAccessible::Role()> role)
    : QAccessibleWidget(widget), FRole(std::move(role)) {}

QList<QWidget*> QtAccessibleGroup::Shown() const {
  QList<QWidget*> shown;
  for (QObject* object : widget()->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    // Popups and other windows are children of the application, not of this one.
    if (child && !child->isWindow() && !child->isHidden()) shown.append(child);
  }
  return shown;
}

int QtAccessibleGroup::childCount() const {
  return static_cast<int>(Shown().size());
}

QAccessibleInterface* QtAccessibleGroup::child(int index) const {
  const QList<QWidget*> shown = Shown();
  if (index < 0 || index >= shown.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(shown.at(index));
}

int QtAccessibleGroup::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) return -1;
  return static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
}
