/*
 * Reads the bar through the callback given at construction each time it is asked, so the value
 * text and the numbers follow the widget as it is now.
 */
#include "qt/QtAccessibleMeter.h"

#include "qt/QtLabelAbove.h"

#include <QLabel>

QtAccessibleMeter::QtAccessibleMeter(QWidget* widget, std::function<Reading()> read)
    : QAccessibleWidget(widget, QAccessible::ProgressBar), FRead(std::move(read)) {}

QString QtAccessibleMeter::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
    // Looked up each time: the label may come after the bar, and a caption may change.
    if (const QLabel* label = LabelAbove(*widget())) return label->text();
  if (kind == QAccessible::Value) {
    const Reading now = FRead();
    const int span = now.maximum - now.minimum;
    // Example: value 30 in the range 20 to 70 gives (30 - 20) * 100 / 50 = 20%; an empty or
    // reversed range reads 0%.
    const int percent = span > 0 ? (now.value - now.minimum) * 100 / span : 0;
    return QStringLiteral("%1%").arg(percent);
  }
  return QAccessibleWidget::text(kind);
}

void* QtAccessibleMeter::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}
