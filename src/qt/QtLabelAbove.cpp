/*
 * Scans the control's shown sibling labels, in the parent's coordinates, for ones above it that
 * overlap it sideways, keeping the lowest and, on a tie, the leftmost.
 */
#include "qt/QtLabelAbove.h"

#include <QLabel>

const QLabel* LabelAbove(const QWidget& control) {
  const QWidget* parent = control.parentWidget();
  if (!parent) return nullptr;
  const QRect below = control.geometry();
  const QLabel* best = nullptr;
  for (const QLabel* label : parent->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly)) {
    const QRect place = label->geometry();
    // A label whose bottom row reaches the control's top row counts as beside it, not above.
    if (label->isHidden() || place.bottom() >= below.top()) continue;
    if (place.right() < below.left() || place.left() > below.right()) continue;
    if (!best || place.bottom() > best->geometry().bottom() ||
        (place.bottom() == best->geometry().bottom() && place.left() < best->geometry().left()))
      best = label;
  }
  return best;
}
