/*
 * Shared helpers that copy a control's model state onto its widget. Each helper acts only on its
 * own Change or on Created, which applies everything, so a kind's Apply can call all of them for
 * any change.
 */
#include "qt/QtPeer.h"

#include "qt/PointCursor.h"
#include "qt/QtConvert.h"
#include "ui/Control.h"

#include <QWidget>

void QtPeer::ApplyCommon(QWidget& widget, const TControl& control, Change what) {
  bool all = what == Change::Created;
  // Tests and the end-to-end scripts find widgets by the design's names.
  if (all) widget.setObjectName(ToQString(control.Name()));
  if (all || what == Change::Bounds)
    widget.setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
  if (all || what == Change::Enabled) widget.setEnabled(control.Enabled());
  // Only the hand and point cursors are set. Any other value unsets the cursor, so the widget
  // takes its parent's.
  if (all || what == Change::Cursor) {
    if (control.Cursor() == TCursor::crHandPoint)
      widget.setCursor(Qt::PointingHandCursor);
    else if (control.Cursor() == TCursor::crPoint)
      widget.setCursor(PointCursor());
    else
      widget.unsetCursor();
  }
  // Visibility is set last, after the geometry and the enabled state it is shown with.
  if (all || what == Change::Visible) widget.setVisible(control.Visible());
}

void QtPeer::ApplyFont(QWidget& widget, const TControl& control, Change what,
                       const QPalette& defaults, QPalette::ColorRole text) {
  if (what != Change::Created && what != Change::Font) return;
  widget.setFont(ToQFont(control.Font()));
  // The palette is copied and one role changed, so the widget's other colours stay as they were.
  // The defaults are passed on to ToQColor with the model's colour.
  QPalette colours = widget.palette();
  colours.setColor(text, ToQColor(control.Font().Color, defaults));
  widget.setPalette(colours);
}

void QtPeer::ApplyColor(QWidget& widget, const TControl& control, Change what,
                        const QPalette& defaults, QPalette::ColorRole background) {
  if (what != Change::Created && what != Change::Color) return;
  QPalette colours = widget.palette();
  colours.setColor(background, ToQColor(control.Color(), defaults));
  widget.setPalette(colours);
  // A plain widget paints its window role only when asked; the others paint their own.
  if (background == QPalette::Window) widget.setAutoFillBackground(true);
}
