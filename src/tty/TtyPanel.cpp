/*
 * Draws a panel as a filled box with its caption centred, adding a one-cell frame when either
 * bevel is set; Needs reserves that same edge so the caption fits inside it.
 */
#include "tty/TtyPanel.h"

#include "tty/CellText.h"
#include "ui/Panel.h"

void TtyPanel::Draw(const TtyCanvas& canvas) {
  canvas.Fill(canvas.style);
  const bool bevel =
      FModel.BevelOuter() != TBevelCut::bvNone || FModel.BevelInner() != TBevelCut::bvNone;
  if (bevel && canvas.box.rows >= 3 && canvas.box.cols >= 3) {
    CellStyle edge = canvas.style;
    // A lowered bevel in the shadow colour, a raised one in the light.
    edge.fg = FModel.BevelOuter() == TBevelCut::bvLowered ? clGray : clWhite;
    canvas.Frame(edge);
  }
  canvas.Text(canvas.CenterCol(FModel.Caption()), canvas.MiddleRow(), FModel.Caption(),
              canvas.style);
}

void TtyPanel::Needs(LayoutItem& item) const {
  const bool bevel =
      FModel.BevelOuter() != TBevelCut::bvNone || FModel.BevelInner() != TBevelCut::bvNone;
  const int edge = bevel ? 1 : 0;
  item.minCols = 2 * edge + TextCells(FModel.Caption());
  item.minRows = 1 + 2 * edge;
  item.container = true;
  item.frame = {edge, edge, edge, edge};
}
