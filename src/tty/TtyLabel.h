#pragma once

#include "tty/TtyPeer.h"

#include "ui/Label.h"

// A label: its text on the first line of its box, clipped there.
class TtyLabel : public TtyPeer {
public:
  explicit TtyLabel(TLabel& model) : TtyPeer(model), FModel(model) {}
  void Draw(const TtyCanvas& canvas) override;
  void Needs(LayoutItem& item) const override;

private:
  TLabel& FModel;
};
