#pragma once

#include "tty/TtyPeer.h"

#include "ui/CheckBox.h"

// A check box: [x], [ ] or [-] (grayed) beside its caption.
class TtyCheckBox : public TtyPeer {
public:
  explicit TtyCheckBox(TCheckBox& model) : TtyPeer(model), FModel(model) {}
  void Draw(const TtyCanvas& canvas) override;
  void Needs(LayoutItem& item) const override;

private:
  TCheckBox& FModel;
};
