/*
 * Draws a track bar as a row of line cells with the thumb at the model's position, and tick marks
 * on the row below. Presses and wheel turns become input for the model. ColumnOf maps a value to a
 * column and Press maps a column back to a value, both over cols - 1 steps, so Min lands in the
 * first cell and Max in the last.
 */
#include "tty/TtyTrackBar.h"

#include "ui/EventQueue.h"
#include "ui/TrackBar.h"

#include <algorithm>

namespace {

// The column of a value in a bar of that many cells.
int ColumnOf(const TTrackBar& bar, long long value, int cols) {
  const long long span = static_cast<long long>(bar.Max()) - bar.Min();
  // An empty or reversed range, or a bar one cell wide, puts every value at column 0 and avoids a
  // division by zero.
  if (span <= 0 || cols <= 1) return 0;
  return static_cast<int>((value - bar.Min()) * (cols - 1) / span);
}

} // namespace

void TtyTrackBar::Draw(const TtyCanvas& canvas) {
  canvas.Fill(canvas.style);
  const int cols = canvas.box.cols;
  canvas.Fill({0, 0, cols, 1}, canvas.style, U'─');
  CellStyle thumb = canvas.style;
  thumb.reverse = canvas.focused;
  canvas.Put(ColumnOf(FModel, FModel.Position(), cols), 0, U'█', thumb);
  if (FModel.TickStyle() == TTickStyle::tsNone || canvas.box.rows < 2) return;
  // Manual ticks: the two ends only (the program adds none); automatic ones at every
  // Frequency, at most one a cell.
  canvas.Put(0, 1, U'╵', canvas.style);
  canvas.Put(cols - 1, 1, U'╵', canvas.style);
  if (FModel.TickStyle() != TTickStyle::tsAuto || FModel.Frequency() <= 0) return;
  const long long span = static_cast<long long>(FModel.Max()) - FModel.Min();
  // The step is at least span / cols, which keeps the ticks near one a cell. Example: range
  // 0..1000 in 20 cells with Frequency 10 steps by 50.
  const long long step = std::max<long long>(FModel.Frequency(), span / std::max(cols, 1));
  for (long long value = FModel.Min(); step > 0 && value <= FModel.Max(); value += step)
    canvas.Put(ColumnOf(FModel, value, cols), 1, U'╵', canvas.style);
}

void TtyTrackBar::Press(const TtyMouse& mouse, const CellRect& box, EventQueue& events) {
  if (mouse.button == TtyMouse::Button::WheelUp) return Input(events, TUserInput::Key(TKey::Right));
  if (mouse.button == TtyMouse::Button::WheelDown)
    return Input(events, TUserInput::Key(TKey::Left));
  if (mouse.button != TtyMouse::Button::Left) return;
  const long long span = static_cast<long long>(FModel.Max()) - FModel.Min();
  const int usable = std::max(1, box.cols - 1);
  // The column is clamped to the bar. Example: Min 0, Max 100, 11 cells, a press 5 cells in gives
  // 0 + 100 * 5 / 10 = 50.
  const long long value = FModel.Min() + span * std::clamp(mouse.col - box.col, 0, usable) / usable;
  Input(events, TUserInput::Position(static_cast<int>(value)));
}

void TtyTrackBar::Needs(LayoutItem& item) const {
  item.minCols = 3;
  item.minRows = FModel.TickStyle() == TTickStyle::tsNone ? 1 : 2;
}
