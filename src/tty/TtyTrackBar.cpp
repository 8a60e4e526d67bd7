#include "tty/TtyTrackBar.h"

#include "tty/TtyEventQueue.h"
#include "ui/TrackBar.h"

#include <algorithm>

namespace {

// The cell of the thumb for a position, and the position of a cell, over the usable width.
int ThumbCol(const TTrackBar& bar, int cols) {
  const long long span = static_cast<long long>(bar.Max()) - bar.Min();
  if (span <= 0 || cols <= 1) return 0;
  return static_cast<int>((static_cast<long long>(bar.Position()) - bar.Min()) * (cols - 1) / span);
}

} // namespace

void TtyTrackBar::Draw(const TtyCanvas& canvas) {
  canvas.Fill(canvas.style);
  const int cols = canvas.box.cols;
  canvas.Fill({0, 0, cols, 1}, canvas.style, U'─');
  CellStyle thumb = canvas.style;
  thumb.reverse = canvas.focused;
  canvas.Put(ThumbCol(FModel, cols), 0, U'█', thumb);
  if (FModel.TickStyle() == TTickStyle::tsNone || canvas.box.rows < 2) return;
  // Manual ticks: the two ends only; automatic ones at every step that has room.
  canvas.Put(0, 1, U'╵', canvas.style);
  canvas.Put(cols - 1, 1, U'╵', canvas.style);
}

void TtyTrackBar::Press(const TtyMouse& mouse, const CellRect& box, TtyEventQueue& events) {
  if (mouse.button == TtyMouse::Button::WheelUp) return Input(events, TUserInput::Key(TKey::Right));
  if (mouse.button == TtyMouse::Button::WheelDown)
    return Input(events, TUserInput::Key(TKey::Left));
  if (mouse.button != TtyMouse::Button::Left) return;
  const long long span = static_cast<long long>(FModel.Max()) - FModel.Min();
  const int usable = std::max(1, box.cols - 1);
  const long long value = FModel.Min() + span * std::clamp(mouse.col - box.col, 0, usable) / usable;
  Input(events, TUserInput::Position(static_cast<int>(value)));
}
