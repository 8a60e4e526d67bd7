/*
 * Lays out a radio group's items column by column inside a one-cell frame. Draw, Press and Needs
 * all split the items into ceil(count / Columns) rows per column, and Press inverts Draw's
 * placement to find the item under the mouse.
 */
#include "tty/TtyRadioGroup.h"

#include "tty/CellText.h"
#include "ui/EventQueue.h"

#include <algorithm>

void TtyRadioGroup::Draw(const TtyCanvas& canvas) {
  canvas.Fill(canvas.style);
  canvas.Frame(canvas.style, FModel.Caption());
  const int columns = std::max(1, FModel.Columns());
  const int perColumn = (FModel.ItemCount() + columns - 1) / columns;
  const int width = std::max(1, (canvas.box.cols - 2) / columns);
  for (int i = 0; i < FModel.ItemCount(); ++i) {
    // Items fill a column before the next: 5 items in 2 columns give 3 rows, so item 4 sits in
    // column 1, row 2.
    const int col = 1 + (i / perColumn) * width, row = 1 + i % perColumn;
    const bool chosen = i == FModel.ItemIndex();
    CellStyle item = canvas.style;
    item.reverse = chosen && canvas.focused;
    canvas.Text(col, row, chosen ? "(*)" : "( )", canvas.style);
    canvas.Text(col + 4, row, FModel.Items()[i], item);
  }
}

void TtyRadioGroup::Press(const TtyMouse& mouse, const CellRect& box, EventQueue& events) {
  if (mouse.button != TtyMouse::Button::Left) return;
  const int columns = std::max(1, FModel.Columns());
  const int perColumn = std::max(1, (FModel.ItemCount() + columns - 1) / columns);
  const int width = std::max(1, (box.cols - 2) / columns);
  // With box cols 22 and 2 columns the width is 10, so a press 12 cells right and 2 rows down
  // lands on column 1, row 1: item 4.
  const int row = mouse.row - box.row - 1, column = (mouse.col - box.col - 1) / width;
  if (row < 0 || row >= perColumn || column < 0 || column >= columns) return;
  const int index = column * perColumn + row;
  if (index < FModel.ItemCount()) Input(events, TUserInput::Select(index));
}

void TtyRadioGroup::Needs(LayoutItem& item) const {
  const int columns = std::max(1, FModel.Columns());
  const int perColumn = (FModel.ItemCount() + columns - 1) / columns;
  int widest = 0;
  for (const std::string& text : FModel.Items())
    widest = std::max(widest, TextCells(text));
  item.minCols = std::max(2 + TextCells(FModel.Caption()), 2 + columns * (4 + widest));
  item.minRows = 2 + perColumn;
  item.container = true;
  item.frame = {1, 1, 1, 1};
}
