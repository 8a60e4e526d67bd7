#pragma once

#include "ui/Control.h"

// What check boxes and radio buttons share: where the caption stands, and the push-button
// look (pressed while checked) of the push-button-style kinds.
class TButtonControl : public TControl {
public:
  explicit TButtonControl(TComponent* owner) : TControl(owner) {}

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  bool LikePushButton() const { return FLikePushButton; }
  void SetLikePushButton(bool value);

  bool TabStop() const override { return true; }
  std::optional<std::string> GetPropertyText(const std::string& name) const override;

protected:
  // A click of the user's, or Space while focused.
  static bool IsPress(const TUserInput& input) {
    return input.kind == TUserInput::Kind::Click ||
           (input.kind == TUserInput::Kind::Key && input.key == TKey::Space);
  }

private:
  TAlignment FAlignment = TAlignment::taRightJustify;
  bool FLikePushButton = false;
};
