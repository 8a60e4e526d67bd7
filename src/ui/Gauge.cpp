/*
 * Holds a gauge's range and progress and repaints only when the whole percentage shown changes.
 * Every setter keeps the progress within the range.
 */
#include "ui/Gauge.h"

#include <algorithm>

TGauge::TGauge(TComponent* owner) : TControl(owner) {}

void TGauge::SetMinValue(int value) {
  if (value == FMinValue) return;
  int before = PercentDone();
  FMinValue = value;
  // Raising the minimum drags the progress up with it.
  FProgress = std::max(FProgress, FMinValue);
  if (PercentDone() != before) Changed(Change::Value);
}

void TGauge::SetMaxValue(int value) {
  if (value == FMaxValue) return;
  int before = PercentDone();
  FMaxValue = value;
  FProgress = std::min(FProgress, FMaxValue);
  if (PercentDone() != before) Changed(Change::Value);
}

void TGauge::SetProgress(int value) {
  // The upper bound is at least the minimum, as std::clamp requires, so a range set upside down
  // pins the progress to MinValue.
  value = std::clamp(value, FMinValue, std::max(FMinValue, FMaxValue));
  if (value == FProgress) return;
  int before = PercentDone();
  FProgress = value;
  if (PercentDone() != before) Changed(Change::Value);
}

int TGauge::PercentDone() const {
  // The span is taken in long long so that extreme int limits cannot overflow. With range 0..200
  // and progress 50: 50 * 100 / 200 = 25, truncated; an empty or inverted span gives 0.
  long long span = static_cast<long long>(FMaxValue) - FMinValue;
  if (span <= 0) return 0;
  return static_cast<int>((static_cast<long long>(FProgress) - FMinValue) * 100 / span);
}

std::string TGauge::Text() const {
  return std::to_string(PercentDone()) + "%";
}

void TGauge::SetForeColor(TColor value) {
  if (value == FForeColor) return;
  FForeColor = value;
  Changed(Change::Color);
}

std::optional<std::string> TGauge::GetPropertyText(const std::string& name) const {
  if (name == "Progress") return std::to_string(FProgress);
  if (name == "MinValue") return std::to_string(FMinValue);
  if (name == "MaxValue") return std::to_string(FMaxValue);
  if (name == "ForeColor") return ColorText(FForeColor);
  if (name == "BackColor") return ColorText(FBackColor);
  if (name == "PercentDone") return std::to_string(PercentDone());
  if (name == "Text") return Text();
  return TControl::GetPropertyText(name);
}
