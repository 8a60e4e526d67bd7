#pragma once

#include "tty/TtyPeer.h"

#include "ui/RadioButton.h"

// A radio button: (*) or ( ) beside its caption.
class TtyRadioButton : public TtyPeer {
public:
  explicit TtyRadioButton(TRadioButton& model) : TtyPeer(model), FModel(model) {}
  void Draw(const TtyCanvas& canvas) override;
  void Needs(LayoutItem& item) const override;

private:
  TRadioButton& FModel;
};
