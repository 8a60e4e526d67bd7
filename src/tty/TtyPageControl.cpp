/*
 * Draws a page control as a row of tab captions over a frame, and turns presses into page or click
 * input. Draw, Press and Needs all measure each tab as its caption padded by a space on each side,
 * plus one separator cell, so the widths they use agree.
 */
#include "tty/TtyPageControl.h"

#include "tty/CellText.h"
#include "ui/EventQueue.h"
#include "ui/PageControl.h"

namespace {

std::string TabText(const TTabSheet& page) {
  return " " + page.Caption() + " ";
}

} // namespace

void TtyPageControl::Draw(const TtyCanvas& canvas) {
  canvas.Fill(canvas.style);
  canvas.Frame({0, 1, canvas.box.cols, canvas.box.rows - 1}, canvas.style);
  int col = 0;
  const int active = FModel.ActivePageIndex();
  for (int i = 0; i < FModel.PageCount(); ++i) {
    CellStyle tab = canvas.style;
    tab.reverse = i == active;
    tab.bold = i == active;
    tab.underline = i == active && canvas.focused;
    col = canvas.Text(col, 0, TabText(*FModel.Pages()[i]), tab);
    col = canvas.Text(col, 0, "│", canvas.style);
  }
}

PixelBox TtyPageControl::ChildPlace(const TControl& child, PixelBox placed, PixelBox own) const {
  // Only tab sheets are moved, and any other child keeps its place; for own {0, 0, 200, 100} a
  // sheet gets {8, 24, 184, 60}.
  if (!dynamic_cast<const TTabSheet*>(&child)) return placed;
  // The page fills the frame below the tabs.
  return {own.x + 8, own.y + 24, own.width - 16, own.height - 40};
}

void TtyPageControl::Press(const TtyMouse& mouse, const CellRect& box, EventQueue& events) {
  const int col = mouse.col - box.col, row = mouse.row - box.row;
  if (mouse.button != TtyMouse::Button::Left) return;
  if (row != 0) return Input(events, TUserInput::Click());
  int right = 0;
  for (int i = 0; i < FModel.PageCount(); ++i) {
    right += TextCells(TabText(*FModel.Pages()[i])) + 1;
    // Captions "A" and "Bc" give right edges 4 and 9, so column 5 picks page 1; a column past the
    // last tab sends nothing.
    if (col < right) return Input(events, TUserInput::Page(i));
  }
}

void TtyPageControl::Needs(LayoutItem& item) const {
  // The tabs on the first line, then the frame around the pages.
  int tabs = 0;
  for (const TTabSheet* page : FModel.Pages())
    tabs += TextCells(TabText(*page)) + 1;
  item.minCols = std::max(tabs, 2);
  item.minRows = 3;
  item.container = true;
  item.alternatives = true;
  item.frame = {1, 2, 1, 1};
}
