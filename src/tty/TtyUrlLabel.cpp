/*
 * Draws a URL label's text underlined, blue when enabled and gray otherwise. It adds a terminal
 * hyperlink to the target when the canvas allows hyperlinks and the target is not empty.
 */
#include "tty/TtyUrlLabel.h"

#include "tty/CellText.h"
#include "ui/UrlLabel.h"

void TtyUrlLabel::Draw(const TtyCanvas& canvas) {
  canvas.Fill(canvas.style);
  CellStyle link = canvas.style;
  link.fg = FModel.EnabledInTree() ? clBlue : clGray;
  link.underline = true;
  link.reverse = canvas.focused;
  const std::string target = FModel.Target();
  if (canvas.hyperlinks && !target.empty()) link.link = canvas.grid.AddLink(target);
  canvas.Text(0, 0, FModel.DisplayText(), link);
}

void TtyUrlLabel::Needs(LayoutItem& item) const {
  item.minCols = TextCells(FModel.DisplayText());
}
