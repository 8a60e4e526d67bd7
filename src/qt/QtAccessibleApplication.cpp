/*
 * Adds the docked tray icons to Qt's application node: its children are Qt's own first, then each
 * visible tray icon widget whose native window is no longer a top-level window, numbered after
 * them. The icon list is rebuilt on every call, so an index holds only while the docked icons stay
 * the same.
 */
#include "qt/QtAccessibleApplication.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

QList<QWidget*> QtAccessibleApplication::DockedIcons() {
  QList<QWidget*> icons;
  const QWindowList windows = QGuiApplication::topLevelWindows();
  // An icon whose window is still top-level is already one of Qt's children and would otherwise
  // count twice.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->inherits("QSystemTrayIconSys") && widget->isVisible() &&
        !windows.contains(widget->windowHandle()))
      icons.append(widget);
  return icons;
}

int QtAccessibleApplication::childCount() const {
  return QAccessibleApplication::childCount() + static_cast<int>(DockedIcons().size());
}

QAccessibleInterface* QtAccessibleApplication::child(int index) const {
  const int windows = QAccessibleApplication::childCount();
  if (index < windows) return QAccessibleApplication::child(index);
  const QList<QWidget*> icons = DockedIcons();
  if (index - windows >= icons.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(icons.at(index - windows));
}

int QtAccessibleApplication::indexOfChild(const QAccessibleInterface* child) const {
  const int index = QAccessibleApplication::indexOfChild(child);
  if (index >= 0 || !child) return index;
  const int icon = static_cast<int>(DockedIcons().indexOf(qobject_cast<QWidget*>(child->object())));
  return icon < 0 ? -1 : QAccessibleApplication::childCount() + icon;
}
