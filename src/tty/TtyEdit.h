#pragma once

#include "tty/TtyPeer.h"

#include "ui/Edit.h"

// A one-line edit: its text on a white field, aligned as the edit says; focused, a cursor after it.
class TtyEdit : public TtyPeer {
public:
  explicit TtyEdit(TEdit& model) : TtyPeer(model), FModel(model) {}
  void Draw(const TtyCanvas& canvas) override;
  void Needs(LayoutItem& item) const override;

private:
  TEdit& FModel;
};
