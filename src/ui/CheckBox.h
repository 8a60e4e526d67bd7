#pragma once

#include "ui/ButtonControl.h"

// A check box: unchecked, checked or grayed. Checked is true only in the checked state. A
// click of the user's (or Space) goes from unchecked to checked (grayed first with
// AllowGrayed), from checked to unchecked and from grayed to checked. Every change of the
// state runs OnClick, also one the program makes, as the platform's box does.
class TCheckBox : public TButtonControl {
public:
  explicit TCheckBox(TComponent* owner);

  TCheckBoxState State() const { return FState; }
  void SetState(TCheckBoxState value);
  bool Checked() const { return FState == TCheckBoxState::cbChecked; }
  void SetChecked(bool value);
  bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool value) { FAllowGrayed = value; }
  bool UserInput(const TUserInput& input) override;
  std::optional<std::string> GetPropertyText(const std::string& name) const override;

private:
  void Toggle();

  TCheckBoxState FState = TCheckBoxState::cbUnchecked;
  bool FAllowGrayed = false;
};

// The push-button-style check box: caption centred, pressed look while checked.
class TCheckBox95 : public TCheckBox {
public:
  explicit TCheckBox95(TComponent* owner);
};
