/*
 * Draws a memo's lines on a white field starting from its top line, wrapped to the width when word
 * wrap is on. A one-column scroll track sits at the right when vertical bars are set. Wheel turns
 * and presses become key and click input for the model.
 */
#include "tty/TtyMemo.h"

#include "tty/CellText.h"
#include "ui/EventQueue.h"

#include <algorithm>

void TtyMemo::Draw(const TtyCanvas& canvas) {
  CellStyle field = canvas.style;
  field.bg = clWhite;
  canvas.Fill(field);
  const bool bar = FModel.ScrollBars() == TScrollStyle::ssVertical ||
                   FModel.ScrollBars() == TScrollStyle::ssBoth;
  // The scroll track takes the last column, so text wraps one column narrower.
  const int width = canvas.box.cols - (bar ? 1 : 0);
  const auto& lines = FModel.Lines();
  int row = 0;
  for (std::size_t i = static_cast<std::size_t>(std::max(0, FModel.TopLine()));
       i < lines.size() && row < canvas.box.rows; ++i)
    for (const std::string& piece :
         FModel.WordWrap() ? WrapCells(lines[i], width) : std::vector<std::string>{lines[i]}) {
      if (row >= canvas.box.rows) break;
      canvas.Text(0, row++, piece, field);
    }
  if (!bar || canvas.box.rows < 2) return;
  CellStyle track = field;
  track.fg = clGray;
  canvas.Fill({width, 0, 1, canvas.box.rows}, track, U'│');
  canvas.Put(width, 0, U'▲', field);
  canvas.Put(width, canvas.box.rows - 1, U'▼', field);
  if (lines.size() > 1 && canvas.box.rows > 2) {
    const int span = canvas.box.rows - 2;
    const int thumb = 1 + static_cast<int>(static_cast<long long>(FModel.TopLine()) * (span - 1) /
                                           static_cast<long long>(lines.size() - 1));
    CellStyle mark = field;
    mark.reverse = canvas.focused;
    canvas.Put(width, thumb, U'█', mark);
  }
}

void TtyMemo::Press(const TtyMouse& mouse, const CellRect& box, EventQueue& events) {
  using B = TtyMouse::Button;
  if (mouse.button == B::WheelUp || mouse.button == B::WheelDown) {
    // Three lines a notch, each a key, so that notches that come at once all count.
    for (int line = 0; line < 3; ++line)
      Input(events, TUserInput::Key(mouse.button == B::WheelUp ? TKey::Up : TKey::Down));
    return;
  }
  if (mouse.button != B::Left) return;
  // The scroll mark's halves page up and down.
  if (mouse.col == box.Right() - 1 && FModel.ScrollBars() != TScrollStyle::ssNone)
    return Input(events, TUserInput::Key(mouse.row - box.row < box.rows / 2 ? TKey::PageUp
                                                                            : TKey::PageDown));
  Input(events, TUserInput::Click());
}
