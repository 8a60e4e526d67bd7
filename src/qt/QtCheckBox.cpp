/*
 * Mirrors a model check box in a tristate QCheckBox. A click is queued as the box's click, and the
 * shown state comes only from the model: checked, grayed and any other state map to Qt's checked,
 * partly checked and unchecked.
 */
#include "qt/QtCheckBox.h"

#include "qt/QtConvert.h"
#include "ui/CheckBox.h"
#include "ui/EventQueue.h"

#include <QSignalBlocker>

QtCheckBox::QtCheckBox(TCheckBox& box, QWidget* parent, QtPeerContext& context)
    : QCheckBox(parent), FBox(box), FDefaultPalette(palette()) {
  setTristate(true);
  // Qt has already toggled the box by the time clicked fires; Apply(Change::Value) restores the
  // model's state until the model's own change arrives.
  connect(this, &QCheckBox::clicked, [this, &events = context.events] {
    events.Push(EventQueue::ControlClicked{&FBox});
    Apply(Change::Value);
  });
}

void QtCheckBox::Apply(Change what) {
  const QSignalBlocker quiet(this);
  const bool all = what == Change::Created;
  if (all || what == Change::Value)
    setCheckState(FBox.State() == TCheckBoxState::cbChecked  ? Qt::Checked
                  : FBox.State() == TCheckBoxState::cbGrayed ? Qt::PartiallyChecked
                                                             : Qt::Unchecked);
  if (all || what == Change::Caption) setText(ToQString(FBox.Caption()));
  // The caption stands right of the box unless left-justified.
  if (all || what == Change::Options)
    setLayoutDirection(FBox.Alignment() == TAlignment::taLeftJustify ? Qt::RightToLeft
                                                                     : Qt::LeftToRight);
  ApplyFont(*this, FBox, what, FDefaultPalette, QPalette::WindowText);
  ApplyCommon(*this, FBox, what);
}
