/*
 * Draws the tray on the grid's bottom row and turns a click on the icon into the down and up tray
 * events a pointer would send. A note takes the tip's place. The tip and the key hint show only
 * while the program is in the tray.
 */
#include "tty/TtyTray.h"

#include "tty/CellGeometry.h"
#include "ui/EventQueue.h"
#include "ui/TrayIcon.h"

namespace {

const CellStyle kLine{clWhite, clNavy};

} // namespace

void TtyTray::Click(bool right, int screenRow, EventQueue& events) const {
  if (!FIcon) return;
  TTrayIcon* icon = FIcon;
  using M = DesktopSink::TrayMouse;
  // The middle of the icon's cell.
  const int y = screenRow * kCellHeight + kCellHeight / 2;
  const M down = right ? M::RightDown : M::LeftDown, up = right ? M::RightUp : M::LeftUp;
  for (M event : {down, up})
    events.Push(EventQueue::TrayMouseEvent{icon, event, kCellWidth / 2, y});
}

void TtyTray::Draw(CellGrid& grid, bool hyperlinks) const {
  if ((!FIcon && FNote.empty()) || grid.Rows() == 0) return;
  const CellRect line{0, grid.Rows() - 1, grid.Cols(), 1};
  grid.Fill(line, kLine);
  CellStyle glyph = kLine;
  glyph.fg = clLime;
  if (FIcon) grid.Text(0, line.row, "▆", glyph, line);
  if (!FNote.empty()) {
    CellStyle note = kLine;
    if (hyperlinks && !FNoteLink.empty()) {
      note.link = grid.AddLink(FNoteLink);
      note.underline = true;
    }
    grid.Text(2, line.row, FNote, note, line);
    return;
  }
  if (!InTray()) return;
  const int end = grid.Text(2, line.row, FIcon->Tip(), kLine, line);
  const std::string keys = "Enter: restore  F10: menu";
  const int keysCol = grid.Cols() - static_cast<int>(keys.size()) - 1;
  // The key hint is drawn only when at least one free cell separates it from the end of the tip,
  // so it never covers the tip.
  if (keysCol > end + 1) grid.Text(keysCol, line.row, keys, kLine, line);
}
