#pragma once

#include "tty/TtyPeer.h"

#include "ui/PageControl.h"

// A page of a page control: its controls only; the page control draws the rest.
class TtyTabSheet : public TtyPeer {
public:
  explicit TtyTabSheet(TTabSheet& model) : TtyPeer(model) {}
  void Draw(const TtyCanvas& canvas) override;
  void Needs(LayoutItem& item) const override;
};
