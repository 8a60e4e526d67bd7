#pragma once

#include "tty/TtyPeer.h"

#include "ui/PageControl.h"

// A page control: the tabs in its first line (the active one inverted), a frame around the page
// below.
class TtyPageControl : public TtyPeer {
public:
  explicit TtyPageControl(TPageControl& model) : TtyPeer(model), FModel(model) {}
  void Draw(const TtyCanvas& canvas) override;
  void Needs(LayoutItem& item) const override;
  PixelBox ChildPlace(const TControl& child, PixelBox placed, PixelBox own) const override;
  void Press(const TtyMouse& mouse, const CellRect& box, EventQueue& events) override;

private:
  TPageControl& FModel;
};
