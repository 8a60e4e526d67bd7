/*
 * Checking a radio button unchecks every other TRadioButton among its parent's children and then
 * runs Click; unchecking only reports the change.
 */
#include "ui/RadioButton.h"

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) {}

void TRadioButton::SetChecked(bool value) {
  if (value == FChecked) return;
  FChecked = value;
  Changed(Change::Value);
  // The siblings set to false return here, so the recursion goes only one level deep.
  if (!value) return;
  if (TControl* parent = Parent())
    for (TControl* sibling : parent->Controls())
      if (auto* radio = dynamic_cast<TRadioButton*>(sibling); radio && radio != this)
        radio->SetChecked(false);
  // Click runs after the siblings are cleared and whenever the button becomes checked, by the
  // program as well as by a press.
  Click();
}

bool TRadioButton::UserInput(const TUserInput& input) {
  if (IsPress(input)) {
    SetChecked(true);
    return true;
  }
  return false;
}

std::optional<std::string> TRadioButton::GetPropertyText(const std::string& name) const {
  if (name == "Checked") return BoolText(FChecked);
  return TButtonControl::GetPropertyText(name);
}

TRadioButton95::TRadioButton95(TComponent* owner) : TRadioButton(owner) {
  // The 95 variant is a radio button shown like a push button with a centred caption.
  SetLikePushButton(true);
  SetAlignment(TAlignment::taCenter);
}
