#pragma once

#include "tty/TtyPeer.h"

#include "ui/Panel.h"

// A panel: its background, a frame for a bevel when there is room for one, its caption centred.
class TtyPanel : public TtyPeer {
public:
  explicit TtyPanel(TPanel& model) : TtyPeer(model), FModel(model) {}
  void Draw(const TtyCanvas& canvas) override;
  void Needs(LayoutItem& item) const override;

private:
  TPanel& FModel;
};
