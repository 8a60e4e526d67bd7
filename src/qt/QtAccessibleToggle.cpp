/*
 * Wraps a checkable button in the role it was given. Its name is its caption without the
 * accelerator, it always reads checkable, and a press clicks it only while it is enabled;
 * otherwise the action goes to Qt.
 */
#include "qt/QtAccessibleToggle.h"

#include "qt/QtConvert.h"
#include "ui/Label.h"

#include <QAbstractButton>

QtAccessibleToggle::QtAccessibleToggle(QAbstractButton& button, QAccessible::Role role)
    : QAccessibleWidget(&button, role), FButton(button) {}

QString QtAccessibleToggle::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name && FButton.accessibleName().isEmpty())
    return ToQString(StripAccelerator(FButton.text().toStdString()));
  return QAccessibleWidget::text(kind);
}

QAccessible::State QtAccessibleToggle::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.checkable = true;
  state.checked = FButton.isChecked();
  // Pressed only in the push button role, while checked or held down; a radio button reads checked
  // alone.
  state.pressed = role() == QAccessible::Button && (FButton.isChecked() || FButton.isDown());
  return state;
}

QStringList QtAccessibleToggle::actionNames() const {
  return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void QtAccessibleToggle::doAction(const QString& action) {
  if (action == pressAction() && FButton.isEnabled())
    FButton.click();
  else
    QAccessibleWidget::doAction(action);
}
