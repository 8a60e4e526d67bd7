/*
 * Draws an up-down as reversed arrow cells: side by side when two columns fit, stacked when only
 * two rows fit, or one double arrow otherwise. Presses and wheel turns become steps of +1 or -1.
 */
#include "tty/TtyUpDown.h"

#include "ui/EventQueue.h"

void TtyUpDown::Draw(const TtyCanvas& canvas) {
  CellStyle arrows = canvas.style;
  arrows.reverse = true;
  canvas.Fill(arrows);
  if (canvas.box.cols >= 2) {
    canvas.Put(0, canvas.MiddleRow(), U'▲', arrows);
    canvas.Put(1, canvas.MiddleRow(), U'▼', arrows);
  } else if (canvas.box.rows >= 2) {
    canvas.Put(0, 0, U'▲', arrows);
    canvas.Put(0, 1, U'▼', arrows);
  } else {
    canvas.Put(0, 0, U'↕', arrows);
  }
}

void TtyUpDown::Press(const TtyMouse& mouse, const CellRect& box, EventQueue& events) {
  using B = TtyMouse::Button;
  int direction = 0;
  if (mouse.button == B::WheelUp) direction = 1;
  if (mouse.button == B::WheelDown) direction = -1;
  if (mouse.button == B::Left) {
    // The first cell (or the top one) is the up arrow.
    const bool second = box.cols >= 2 ? mouse.col > box.col : mouse.row > box.row;
    direction = second ? -1 : 1;
  }
  if (direction) Input(events, TUserInput::Step(direction));
}

void TtyUpDown::Needs(LayoutItem& item) const {
  item.minCols = 2;
}
