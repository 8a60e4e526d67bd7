/*
 * Draws a window's frame, caption and frame buttons, and places the buttons in the outer box by
 * the window rules. The close box takes the three cells that end one before the right corner. The
 * minimise box sits just left of the close box, or in its place when there is no close box.
 */
#include "tty/TtyFormPeer.h"

#include "tty/CellText.h"
#include "ui/WindowRules.h"

#include <algorithm>

CellRect TtyFormPeer::CloseCells(const TForm& form, const CellRect& outer) {
  if (!HasCloseBox(form)) return {};
  return {outer.Right() - 4, outer.row, 3, 1};
}

CellRect TtyFormPeer::MinimizeCells(const TForm& form, const CellRect& outer) {
  if (!HasMinimizeBox(form)) return {};
  return {outer.Right() - (HasCloseBox(form) ? 7 : 4), outer.row, 3, 1};
}

void TtyFormPeer::Draw(const TtyCanvas& canvas) {
  canvas.Fill(canvas.style);
  if (FModel.BorderStyle() == TBorderStyle::bsNone) return;
  CellStyle frame = canvas.style;
  frame.fg = canvas.focused ? clBlack : clGray;
  const bool active = canvas.focused;
  canvas.grid.Frame(canvas.box, frame, active, canvas.Area());
  // The caption centred between the corners, left of the frame's buttons.
  const CellRect outer = canvas.box;
  const CellRect buttons =
      HasMinimizeBox(FModel) ? MinimizeCells(FModel, outer) : CloseCells(FModel, outer);
  // The caption's room runs from after the left corner up to the first button, or up to the right
  // corner. For example, a 30-column box at column 0 with both buttons has its minimise box at 23,
  // so the room is 22.
  const int room = (buttons.Empty() ? outer.Right() - 1 : buttons.col) - outer.col - 1;
  CellStyle title = frame;
  title.bold = active;
  const std::string caption = " " + FModel.Caption() + " ";
  // Columns are relative to the box. A caption wider than the room starts at column 1 and is cut
  // by the clip.
  int col = 1 + std::max(0, (room - TextCells(caption)) / 2);
  TtyCanvas line = canvas;
  line.clip = canvas.clip.Intersect({outer.col + 1, outer.row, room, 1});
  line.Text(col, 0, caption, title);
  if (CellRect box = MinimizeCells(FModel, outer); !box.Empty())
    canvas.Text(box.col - outer.col, 0, "[_]", frame);
  if (CellRect box = CloseCells(FModel, outer); !box.Empty())
    canvas.Text(box.col - outer.col, 0, "[x]", frame);
}
