/*
 * Mirrors a TRadioButton in a QRadioButton: Apply copies the state named by each change, and a
 * click is only queued.
 */
#include "qt/QtRadioButton.h"

#include "qt/QtConvert.h"
#include "ui/EventQueue.h"
#include "ui/RadioButton.h"

#include <QSignalBlocker>

QtRadioButton::QtRadioButton(TRadioButton& button, QWidget* parent, QtPeerContext& context)
    : QRadioButton(parent), FButton(button), FDefaultPalette(palette()) {
  setAutoExclusive(false);
  connect(this, &QRadioButton::clicked, [this, &events = context.events] {
    events.Push(EventQueue::ControlClicked{&FButton});
    // Puts back the model's state over the check that Qt's click has just made.
    Apply(Change::Value);
  });
}

void QtRadioButton::Apply(Change what) {
  const QSignalBlocker quiet(this);
  const bool all = what == Change::Created;
  if (all || what == Change::Value) setChecked(FButton.Checked());
  if (all || what == Change::Caption) setText(ToQString(FButton.Caption()));
  // Left justify puts the text to the left of the indicator by laying the button out right to
  // left.
  if (all || what == Change::Options)
    setLayoutDirection(FButton.Alignment() == TAlignment::taLeftJustify ? Qt::RightToLeft
                                                                        : Qt::LeftToRight);
  ApplyFont(*this, FButton, what, FDefaultPalette, QPalette::WindowText);
  ApplyCommon(*this, FButton, what);
}
