#pragma once

#include "tty/CellLayout.h"
#include "tty/TtyCanvas.h"
#include "tty/TtyTerminal.h"
#include "ui/Input.h"

class TControl;
class EventQueue;

// A box in design pixels on the screen.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
};

// How a control of one kind looks and takes the mouse in the terminal. It keeps no state of
// its own: it reads every value from its model when it draws, and user input only goes to the
// event queue.
class TtyPeer {
public:
  explicit TtyPeer(TControl& control) : FControl(control) {}
  virtual ~TtyPeer() = default;
  TControl& Control() const { return FControl; }

  virtual void Draw(const TtyCanvas& canvas) = 0;
  // What the layout in cells needs of the control: the cells its texts take (minCols,
  // minRows) and, for a container, its frame. One cell by default.
  virtual void Needs(LayoutItem& item) const { (void)item; }
  // Where a child control lies on the screen, given where its own place would put it (own is
  // this control's place); a page control puts its sheets below its tabs.
  virtual PixelBox ChildPlace(const TControl& child, PixelBox placed, PixelBox own) const;
  // The mouse at a cell of the control's box (the mouse holds screen cells). A left press clicks
  // the control; the wheel does nothing unless the kind scrolls.
  virtual void Press(const TtyMouse& mouse, const CellRect& box, EventQueue& events);

  // The control's colours, greyed when it cannot take input.
  CellStyle Colors() const;

protected:
  // Input for the control, given the focus first as the sink does.
  void Input(EventQueue& events, const TUserInput& input) const;

  TControl& FControl;
};
