#include "tty/TtyPeer.h"

#include "tty/TtyColor.h"
#include "tty/TtyEventQueue.h"
#include "ui/Control.h"

PixelBox TtyPeer::ChildPlace(const TControl&, PixelBox placed, PixelBox) const {
  return placed;
}

void TtyPeer::Press(const TtyMouse& mouse, const CellRect&, TtyEventQueue& events) {
  if (mouse.button == TtyMouse::Button::Left) Input(events, TUserInput::Click());
}

void TtyPeer::Input(TtyEventQueue& events, const TUserInput& input) const {
  TControl* control = &FControl;
  events.Push(control, [control, input](DesktopSink& sink) { sink.ControlInput(*control, input); });
}

CellStyle TtyPeer::Colors() const {
  CellStyle style;
  style.fg = FControl.EnabledInTree() ? Resolve(FControl.Font().Color) : clGray;
  style.bg = Resolve(FControl.Color());
  style.bold = FControl.Font().Bold;
  return style;
}
