#pragma once

#include "tty/TtyPeer.h"

#include "ui/GroupBox.h"

// A group box: a frame with its caption in the top line.
class TtyGroupBox : public TtyPeer {
public:
  explicit TtyGroupBox(TGroupBox& model) : TtyPeer(model), FModel(model) {}
  void Draw(const TtyCanvas& canvas) override;
  void Needs(LayoutItem& item) const override;

private:
  TGroupBox& FModel;
};
