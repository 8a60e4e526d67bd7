#include "qt/QtAccessibleToggle.h"

#include <QAbstractButton>

QtAccessibleToggle::QtAccessibleToggle(QAbstractButton& button, QAccessible::Role role)
    : QAccessibleWidget(&button, role), FButton(button) {}

QString QtAccessibleToggle::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name && FButton.accessibleName().isEmpty()) {
    QString caption = FButton.text();
    // "&&" is a literal ampersand, a single one marks the accelerator.
    for (qsizetype i = 0; i < caption.size(); ++i)
      if (caption[i] == QLatin1Char('&')) caption.remove(i, 1);
    return caption;
  }
  return QAccessibleWidget::text(kind);
}

QAccessible::State QtAccessibleToggle::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.checkable = true;
  state.checked = FButton.isChecked();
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
