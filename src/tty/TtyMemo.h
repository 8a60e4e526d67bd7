#pragma once

#include "tty/TtyPeer.h"

#include "ui/Memo.h"

// A memo: its lines from the top line on, wrapped to the box, with a scroll mark; the wheel
// scrolls.
class TtyMemo : public TtyPeer {
public:
  explicit TtyMemo(TMemo& model) : TtyPeer(model), FModel(model) {}
  void Draw(const TtyCanvas& canvas) override;
  void Press(const TtyMouse& mouse, const CellRect& box, EventQueue& events) override;

private:
  TMemo& FModel;
};
