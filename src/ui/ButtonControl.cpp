/*
 * Setters for the caption alignment and push-button look that check boxes and radio buttons share;
 * each reports Options to the desktop only on a real change.
 */
#include "ui/ButtonControl.h"

void TButtonControl::SetAlignment(TAlignment value) {
  if (value == FAlignment) return;
  FAlignment = value;
  Changed(Change::Options);
}

void TButtonControl::SetLikePushButton(bool value) {
  if (value == FLikePushButton) return;
  FLikePushButton = value;
  Changed(Change::Options);
}

std::optional<std::string> TButtonControl::GetPropertyText(const std::string& name) const {
  if (name == "Alignment") return ToString(FAlignment);
  if (name == "LikePushButton") return BoolText(FLikePushButton);
  return TControl::GetPropertyText(name);
}
