#pragma once

#include "tty/TtyPeer.h"

#include "ui/ProgressBar.h"

// A progress bar: block characters in the highlight colour.
class TtyProgressBar : public TtyPeer {
public:
  explicit TtyProgressBar(TProgressBar& model) : TtyPeer(model), FModel(model) {}
  void Draw(const TtyCanvas& canvas) override;

private:
  TProgressBar& FModel;
};
