#pragma once

#include <QAccessibleObject>
#include <QList>

class QWidget;

// The application as a screen reader meets it: its windows, and also the tray icon that Qt
// docks over XEmbed, which Qt leaves out of its windows once the tray has taken it in.
class QtAccessibleApplication : public QAccessibleApplication {
public:
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

private:
  static QList<QWidget*> DockedIcons();
};
