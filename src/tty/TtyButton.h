#pragma once

#include "tty/TtyPeer.h"

#include "ui/Button.h"

// A push button: its caption in brackets, the default one bold, the focused one inverted.
class TtyButton : public TtyPeer {
public:
  explicit TtyButton(TButton& model) : TtyPeer(model), FModel(model) {}
  void Draw(const TtyCanvas& canvas) override;
  void Needs(LayoutItem& item) const override;

private:
  TButton& FModel;
};
