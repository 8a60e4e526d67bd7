#pragma once

#include "tty/TtyPeer.h"

#include "ui/ButtonControl.h"

// A push-button-style check box or radio button: a button that shows pressed (inverted, in ▐ ▌
// marks) while checked.
class TtyPushToggle : public TtyPeer {
public:
  explicit TtyPushToggle(TButtonControl& model) : TtyPeer(model), FModel(model) {}
  void Draw(const TtyCanvas& canvas) override;
  void Needs(LayoutItem& item) const override;

private:
  TButtonControl& FModel;
};
