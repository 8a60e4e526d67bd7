#include "tty/TtyGauge.h"

#include "tty/CellText.h"
#include "tty/TtyColor.h"
#include "ui/Gauge.h"

#include <algorithm>

namespace {

// The left part of a cell filled in eighths, 1 to 7.
constexpr char32_t kEighths[] = {U' ', U'▏', U'▎', U'▍', U'▌', U'▋', U'▊', U'▉'};

} // namespace

void TtyGauge::Draw(const TtyCanvas& canvas) {
  const TColor fore = Resolve(FModel.ForeColor()), back = Resolve(FModel.BackColor());
  const int width = canvas.box.cols;
  const int eighths = width * 8 * std::clamp(FModel.PercentDone(), 0, 100) / 100;
  const int full = eighths / 8;
  const CellStyle empty{fore, back};
  const CellStyle filled{back, fore};
  const int row = canvas.MiddleRow();
  // With few colours the empty part's white is the window's silver: a shade tells it apart.
  canvas.Fill({0, 0, width, canvas.box.rows}, empty, canvas.fewColors ? U'░' : U' ');
  canvas.Fill({0, 0, full, canvas.box.rows}, filled);
  if (eighths % 8 && full < width)
    canvas.Fill({full, 0, 1, canvas.box.rows}, empty, kEighths[eighths % 8]);
  if (!FModel.ShowText()) return;
  // The percentage reads on both parts: light on the bar, dark beside it.
  const std::u32string text = DecodeUtf8(FModel.Text());
  int col = canvas.CenterCol(FModel.Text());
  for (char32_t code : text) {
    const CellStyle& style = col < full ? filled : CellStyle{clBlack, back};
    canvas.Put(col, row, code, style);
    col += CharCells(code);
  }
}

void TtyGauge::Needs(LayoutItem& item) const {
  // Room for "100%".
  item.minCols = 4;
}
