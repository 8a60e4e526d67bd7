#pragma once

#include "tty/TtyPeer.h"
#include "ui/Form.h"

// A window: a box-drawing frame (double lines while it takes the keys) with its caption in the
// top line, and at its right the minimise box [_] and the close box [x] when it has them.
// canvas.box is the window's outer box.
class TtyFormPeer : public TtyPeer {
public:
  explicit TtyFormPeer(TForm& model) : TtyPeer(model), FModel(model) {}
  void Draw(const TtyCanvas& canvas) override;

  // The cells of the window's frame buttons in its outer box (empty when the window manager's
  // rules give it none: WindowRules.h).
  static CellRect CloseCells(const TForm& form, const CellRect& outer);
  static CellRect MinimizeCells(const TForm& form, const CellRect& outer);

private:
  TForm& FModel;
};
