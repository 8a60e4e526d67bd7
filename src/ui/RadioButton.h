#pragma once

#include "ui/ButtonControl.h"

// A radio button. Checking one clears the other radio buttons of the same parent; a click of
// the user's (or Space) checks it. OnClick runs when it becomes checked, also by the program,
// as the platform's button does.
class TRadioButton : public TButtonControl {
public:
  explicit TRadioButton(TComponent* owner);

  bool Checked() const { return FChecked; }
  void SetChecked(bool value);
  bool UserInput(const TUserInput& input) override;
  std::optional<std::string> GetPropertyText(const std::string& name) const override;

private:
  bool FChecked = false;
};

// The push-button-style radio button: caption centred, pressed look while checked.
class TRadioButton95 : public TRadioButton {
public:
  explicit TRadioButton95(TComponent* owner);
};
