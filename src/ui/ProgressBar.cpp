/*
 * Keeps Position within FMin..max(FMin, FMax), so a reversed range such as 10..5 pins the position
 * to 10. SetRange re-clamps the current position; each change is reported as a Value change.
 */
#include "ui/ProgressBar.h"

#include <algorithm>

TProgressBar::TProgressBar(TComponent* owner) : TControl(owner) {}

void TProgressBar::SetRange(int min, int max) {
  if (min == FMin && max == FMax) return;
  FMin = min;
  FMax = max;
  FPosition = std::clamp(FPosition, FMin, std::max(FMin, FMax));
  Changed(Change::Value);
}

void TProgressBar::SetPosition(int value) {
  value = std::clamp(value, FMin, std::max(FMin, FMax));
  if (value == FPosition) return;
  FPosition = value;
  Changed(Change::Value);
}

std::optional<std::string> TProgressBar::GetPropertyText(const std::string& name) const {
  if (name == "Position") return std::to_string(FPosition);
  if (name == "Min") return std::to_string(FMin);
  if (name == "Max") return std::to_string(FMax);
  return TControl::GetPropertyText(name);
}
