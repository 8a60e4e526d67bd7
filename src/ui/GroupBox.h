#pragma once

#include "ui/Control.h"

// A group box: a framed container whose caption is the title on its frame.
class TGroupBox : public TControl {
public:
  explicit TGroupBox(TComponent* owner) : TControl(owner) {}
};
