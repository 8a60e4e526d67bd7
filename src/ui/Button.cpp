/*
 * Implements the push button. A press by click, Enter or Space sets the parent form's ModalResult
 * and then runs OnClick. Property text adds the Default, Cancel and ModalResult settings.
 */
#include "ui/Button.h"
#include "ui/Form.h"

TButton::TButton(TComponent* owner) : TControl(owner) {}

void TButton::SetDefault(bool value) {
  if (value == FDefault) return;
  FDefault = value;
  Changed(Change::Options);
}

bool TButton::UserInput(const TUserInput& input) {
  // Enter and Space press the button here; other input goes to TControl, where a click also ends
  // in Click.
  if (input.kind == TUserInput::Kind::Key &&
      (input.key == TKey::Enter || input.key == TKey::Space)) {
    Click();
    return true;
  }
  return TControl::UserInput(input);
}

void TButton::Click() {
  // The result is set before OnClick, so the handler sees it. A button whose root is not a form
  // only runs OnClick.
  if (TForm* form = ParentForm()) form->SetModalResult(FModalResult);
  TControl::Click();
}

std::optional<std::string> TButton::GetPropertyText(const std::string& name) const {
  if (name == "Default") return BoolText(FDefault);
  if (name == "Cancel") return BoolText(FCancel);
  if (name == "ModalResult") return std::to_string(FModalResult);
  return TControl::GetPropertyText(name);
}
