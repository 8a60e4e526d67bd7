#pragma once

#include "tty/TtyPeer.h"

#include "ui/ComboBox.h"

// A drop-down list: the chosen item and an arrow; the arrow keys choose.
class TtyComboBox : public TtyPeer {
public:
  explicit TtyComboBox(TComboBox& model) : TtyPeer(model), FModel(model) {}
  void Draw(const TtyCanvas& canvas) override;

private:
  TComboBox& FModel;
};
