#pragma once

#include "tty/TtyPeer.h"

#include "ui/UpDown.h"

// An up-down beside its edit: an up and a down arrow, each a cell; a press steps.
class TtyUpDown : public TtyPeer {
public:
  explicit TtyUpDown(TUpDown& model) : TtyPeer(model) {}
  void Draw(const TtyCanvas& canvas) override;
  void Needs(LayoutItem& item) const override;
  void Press(const TtyMouse& mouse, const CellRect& box, EventQueue& events) override;
};
