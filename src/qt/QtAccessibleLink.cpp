/*
 * Gives a URL label the link role. Its name falls back to the label's text, its state always reads
 * linked, and a press action, listed first, calls the label's Activate; any other action goes to
 * Qt.
 */
#include "qt/QtAccessibleLink.h"

#include "qt/QtUrlLabel.h"

QtAccessibleLink::QtAccessibleLink(QtUrlLabel& label)
    : QAccessibleWidget(&label, QAccessible::Link), FLabel(label) {}

QString QtAccessibleLink::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name && FLabel.accessibleName().isEmpty()) return FLabel.text();
  return QAccessibleWidget::text(kind);
}

QAccessible::State QtAccessibleLink::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.linked = true;
  return state;
}

QStringList QtAccessibleLink::actionNames() const {
  return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void QtAccessibleLink::doAction(const QString& action) {
  if (action == pressAction())
    FLabel.Activate();
  else
    QAccessibleWidget::doAction(action);
}
