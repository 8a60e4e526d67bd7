#pragma once

#include "ui/Control.h"

// A horizontal bar filled in proportion to Progress within MinValue..MaxValue, with the
// percentage as centred text ("%d%%"). It repaints only when the shown percentage changes.
class TGauge : public TControl {
public:
  explicit TGauge(TComponent* owner);

  int MinValue() const { return FMinValue; }
  int MaxValue() const { return FMaxValue; }
  void SetMinValue(int value);
  void SetMaxValue(int value);
  int Progress() const { return FProgress; }
  // Clamps the value to the range.
  void SetProgress(int value);
  int PercentDone() const;
  std::string Text() const;
  TColor ForeColor() const { return FForeColor; }
  void SetForeColor(TColor value);
  TColor BackColor() const { return FBackColor; }
  bool ShowText() const { return FShowText; }

  std::optional<std::string> GetPropertyText(const std::string& name) const override;

private:
  int FMinValue = 0;
  int FMaxValue = 100;
  int FProgress = 0;
  TColor FForeColor = clBlack;
  TColor FBackColor = clWhite;
  bool FShowText = true;
};
