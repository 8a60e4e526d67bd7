/*
 * Implements the check box's three-state cycle and its push-button-style variant. SetState is the
 * one path every change takes, so a user's toggle and a program's SetChecked both report Value and
 * then run OnClick.
 */
#include "ui/CheckBox.h"

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner) {}

void TCheckBox::SetState(TCheckBoxState value) {
  // Setting the same state again does nothing, with no desktop report and no OnClick.
  if (value == FState) return;
  FState = value;
  Changed(Change::Value);
  // OnClick runs after the desktop heard the new state, and the handler reads the state already
  // changed.
  Click();
}

void TCheckBox::SetChecked(bool value) {
  SetState(value ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
}

void TCheckBox::Toggle() {
  switch (FState) {
  case TCheckBoxState::cbUnchecked:
    SetState(FAllowGrayed ? TCheckBoxState::cbGrayed : TCheckBoxState::cbChecked);
    break;
  case TCheckBoxState::cbChecked:
    SetState(TCheckBoxState::cbUnchecked);
    break;
  case TCheckBoxState::cbGrayed:
    SetState(TCheckBoxState::cbChecked);
    break;
  }
}

bool TCheckBox::UserInput(const TUserInput& input) {
  if (IsPress(input)) {
    Toggle();
    return true;
  }
  // Unlike TControl, the check box uses no other input: keys other than Space are left for the
  // form.
  return false;
}

std::optional<std::string> TCheckBox::GetPropertyText(const std::string& name) const {
  if (name == "State") return ToString(FState);
  if (name == "Checked") return BoolText(Checked());
  if (name == "AllowGrayed") return BoolText(FAllowGrayed);
  return TButtonControl::GetPropertyText(name);
}

TCheckBox95::TCheckBox95(TComponent* owner) : TCheckBox(owner) {
  // With no peer yet, these setters only store the values.
  SetLikePushButton(true);
  SetAlignment(TAlignment::taCenter);
}
