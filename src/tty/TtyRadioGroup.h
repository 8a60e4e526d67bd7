#pragma once

#include "tty/TtyPeer.h"

#include "ui/RadioGroup.h"

// A radio group: a frame with its caption, one item a line; a press chooses the item.
class TtyRadioGroup : public TtyPeer {
public:
  explicit TtyRadioGroup(TRadioGroup& model) : TtyPeer(model), FModel(model) {}
  void Draw(const TtyCanvas& canvas) override;
  void Needs(LayoutItem& item) const override;
  void Press(const TtyMouse& mouse, const CellRect& box, EventQueue& events) override;

private:
  TRadioGroup& FModel;
};
