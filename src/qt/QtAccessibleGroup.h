#pragma once

#include <QAccessibleWidget>

#include <functional>

// A window or a plain area of one whose hidden children are left out of the accessibility
// tree: a control the design keeps hidden (a button only a timer clicks, the bars of the
// scheme not in use, the pages not on top) is nothing to offer a screen reader.
class QtAccessibleGroup : public QAccessibleWidget {
public:
  // `role` is asked each time: a window may turn from a frame into a dialog as it is shown.
  QtAccessibleGroup(QWidget* widget, std::function<QAccessible::Role()> role);

  QAccessible::Role role() const override { return FRole(); }
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

private:
  QList<QWidget*> Shown() const;

  std::function<QAccessible::Role()> FRole;
};
