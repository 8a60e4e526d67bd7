#pragma once

#include "ui/Control.h"

// The common progress bar: Position within Min..Max.
class TProgressBar : public TControl {
public:
  explicit TProgressBar(TComponent* owner);

  int Min() const { return FMin; }
  int Max() const { return FMax; }
  void SetRange(int min, int max);
  int Position() const { return FPosition; }
  // Clamps the value to the range.
  void SetPosition(int value);

  std::optional<std::string> GetPropertyText(const std::string& name) const override;

private:
  int FMin = 0;
  int FMax = 100;
  int FPosition = 0;
};
