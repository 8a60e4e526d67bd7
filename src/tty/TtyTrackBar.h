#pragma once

#include "tty/TtyPeer.h"

#include "ui/TrackBar.h"

// A track bar: a line with the thumb at the position, tick marks below; a press moves the thumb
// there.
class TtyTrackBar : public TtyPeer {
public:
  explicit TtyTrackBar(TTrackBar& model) : TtyPeer(model), FModel(model) {}
  void Draw(const TtyCanvas& canvas) override;
  void Needs(LayoutItem& item) const override;
  void Press(const TtyMouse& mouse, const CellRect& box, EventQueue& events) override;

private:
  TTrackBar& FModel;
};
