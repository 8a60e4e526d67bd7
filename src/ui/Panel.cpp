/*
 * Stores a panel's outer and inner bevel styles and bevel width. Each setter returns early on no
 * change and otherwise reports an Options change. The property texts give the bevel styles by
 * enumerator name and the width as a number.
 */
#include "ui/Panel.h"

TPanel::TPanel(TComponent* owner) : TControl(owner) {}

void TPanel::SetBevelOuter(TBevelCut value) {
  if (value == FBevelOuter) return;
  FBevelOuter = value;
  Changed(Change::Options);
}

void TPanel::SetBevelInner(TBevelCut value) {
  if (value == FBevelInner) return;
  FBevelInner = value;
  Changed(Change::Options);
}

void TPanel::SetBevelWidth(int value) {
  if (value == FBevelWidth) return;
  FBevelWidth = value;
  Changed(Change::Options);
}

std::optional<std::string> TPanel::GetPropertyText(const std::string& name) const {
  if (name == "BevelOuter") return ToString(FBevelOuter);
  if (name == "BevelInner") return ToString(FBevelInner);
  if (name == "BevelWidth") return std::to_string(FBevelWidth);
  return TControl::GetPropertyText(name);
}
