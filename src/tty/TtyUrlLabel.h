#pragma once

#include "tty/TtyPeer.h"

#include "ui/UrlLabel.h"

// A link: underlined in the link colour; a terminal hyperlink when there is no display.
class TtyUrlLabel : public TtyPeer {
public:
  explicit TtyUrlLabel(TUrlLabel& model) : TtyPeer(model), FModel(model) {}
  void Draw(const TtyCanvas& canvas) override;
  void Needs(LayoutItem& item) const override;

private:
  TUrlLabel& FModel;
};
