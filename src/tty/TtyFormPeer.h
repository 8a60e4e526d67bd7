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

  // The window's frame buttons, by the window manager's rules: no close box without a frame
  // and a system menu, a minimise box whenever one is asked for.
  static bool HasCloseBox(const TForm& form);
  static bool HasMinimizeBox(const TForm& form);
  // The cells of those boxes in a window's outer box (empty when it has none).
  static CellRect CloseCells(const TForm& form, const CellRect& outer);
  static CellRect MinimizeCells(const TForm& form, const CellRect& outer);

private:
  TForm& FModel;
};
