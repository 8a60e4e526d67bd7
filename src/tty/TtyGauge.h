#pragma once

#include "tty/TtyPeer.h"

#include "ui/Gauge.h"

// A gauge: block characters in its colour, eighths of a cell at the edge, the percentage centred
// and readable on both parts.
class TtyGauge : public TtyPeer {
public:
  explicit TtyGauge(TGauge& model) : TtyPeer(model), FModel(model) {}
  void Draw(const TtyCanvas& canvas) override;
  void Needs(LayoutItem& item) const override;

private:
  TGauge& FModel;
};
