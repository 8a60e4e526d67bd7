#pragma once

#include <QAccessibleWidget>

class QtUrlLabel;

// A link label as a screen reader meets it: a link named by its text, which its press action
// opens as a click does.
class QtAccessibleLink : public QAccessibleWidget {
public:
  explicit QtAccessibleLink(QtUrlLabel& label);

  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

private:
  QtUrlLabel& FLabel;
};
