#pragma once

#include "ui/Control.h"

// A panel: a container with a bevelled edge, its caption centred (the designs leave it empty).
class TPanel : public TControl {
public:
  explicit TPanel(TComponent* owner);

  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut value);
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut value);
  // The width of each bevel in pixels.
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int value);

  std::optional<std::string> GetPropertyText(const std::string& name) const override;

private:
  TBevelCut FBevelOuter = TBevelCut::bvRaised;
  TBevelCut FBevelInner = TBevelCut::bvNone;
  int FBevelWidth = 1;
};
