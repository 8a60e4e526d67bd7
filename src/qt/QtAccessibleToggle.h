#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// A button that the model checks, as a screen reader meets it, in the role the user sees:
// a radio button, or a check box or radio button drawn as a push button, which reads
// "pressed" while checked. Qt would call both check boxes, since the model and not Qt keeps
// the radio buttons exclusive. A screen reader's press clicks it, as the mouse does.
class QtAccessibleToggle : public QAccessibleWidget {
public:
  QtAccessibleToggle(QAbstractButton& button, QAccessible::Role role);

  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

private:
  QAbstractButton& FButton;
};
