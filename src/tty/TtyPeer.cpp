/*
 * Default behaviour shared by the terminal peers: children keep their places, a left press becomes
 * a click, and every input is queued tagged with the peer's control rather than handled here.
 */
#include "tty/TtyPeer.h"

#include "tty/TtyColor.h"
#include "ui/Control.h"
#include "ui/EventQueue.h"

PixelBox TtyPeer::ChildPlace(const TControl&, PixelBox placed, PixelBox) const {
  return placed;
}

void TtyPeer::Press(const TtyMouse& mouse, const CellRect&, EventQueue& events) {
  if (mouse.button == TtyMouse::Button::Left) Input(events, TUserInput::Click());
}

void TtyPeer::Input(EventQueue& events, const TUserInput& input) const {
  events.Push(EventQueue::ControlInput{&FControl, input});
}

CellStyle TtyPeer::Colors() const {
  CellStyle style;
  style.fg = FControl.EnabledInTree() ? Resolve(FControl.Font().Color) : clGray;
  style.bg = Resolve(FControl.Color());
  style.bold = FControl.Font().Bold;
  return style;
}
