#include "qt/QtPushToggle.h"

#include "qt/QtAccessibleEvents.h"
#include "qt/QtConvert.h"
#include "ui/CheckBox.h"
#include "ui/EventQueue.h"
#include "ui/RadioButton.h"

#include <QAccessible>
#include <QSignalBlocker>

QtPushToggle::QtPushToggle(TButtonControl& control, QWidget* parent, QtPeerContext& context)
    : QPushButton(parent), FControl(control), FDefaultPalette(palette()) {
  setCheckable(true);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, [this, &events = context.events] {
    events.Push(EventQueue::ControlClicked{&FControl});
    Apply(Change::Value);
  });
}

bool QtPushToggle::Checked() const {
  if (auto* box = dynamic_cast<const TCheckBox*>(&FControl)) return box->Checked();
  if (auto* radio = dynamic_cast<const TRadioButton*>(&FControl)) return radio->Checked();
  return false;
}

void QtPushToggle::Apply(Change what) {
  const QSignalBlocker quiet(this);
  const bool all = what == Change::Created;
  if (all || what == Change::Value) {
    const bool was = isChecked();
    setChecked(Checked());
    if (!all && was != isChecked()) {
      // A screen reader hears this one as pressed or released, not only as checked.
      QAccessible::State pressed;
      pressed.pressed = true;
      pressed.checked = true;
      QAccessibleStateChangeEvent changed(this, pressed);
      TellAccessibility(changed);
    }
    // Pressed in a clearly darker face, so that the chosen one is seen at a glance; the
    // style's own pressed look is only a shade darker.
    QPalette colours = palette();
    colours.setColor(QPalette::Button,
                     FDefaultPalette.color(isChecked() ? QPalette::Mid : QPalette::Button));
    setPalette(colours);
  }
  if (all || what == Change::Caption) setText(ToQString(FControl.Caption()));
  ApplyFont(*this, FControl, what, FDefaultPalette, QPalette::ButtonText);
  ApplyCommon(*this, FControl, what);
}
