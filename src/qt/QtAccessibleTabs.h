#pragma once

#include <QAccessibleWidget>

#include <vector>

class QTabBar;

// A page control's tabs as a screen reader meets them: a page tab list whose tabs are named by
// their captions, the one on top selected (Qt's own tabs call it focused, focus or not), and
// each brought on top by its press action as by a click.
class QtAccessibleTabs : public QAccessibleWidget {
public:
  explicit QtAccessibleTabs(QTabBar& bar);
  ~QtAccessibleTabs() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;

private:
  QTabBar& FBar;
  // The tabs' interfaces, made as they are first asked for; ours to release.
  mutable std::vector<QAccessible::Id> FTabs;
};
