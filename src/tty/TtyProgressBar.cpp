/*
 * Fills the bar, then covers cols × (Position − Min) / (Max − Min) cells with blocks; with 10
 * columns, range 0 to 200 and Position 50 that is 2 cells.
 */
#include "tty/TtyProgressBar.h"

#include "ui/ProgressBar.h"

#include <algorithm>

void TtyProgressBar::Draw(const TtyCanvas& canvas) {
  const CellStyle empty{clNavy, 0xC0C0C0};
  canvas.Fill(empty);
  const long long span = static_cast<long long>(FModel.Max()) - FModel.Min();
  if (span <= 0) return;
  const long long done = std::clamp<long long>(FModel.Position() - FModel.Min(), 0, span);
  const int cells = static_cast<int>(canvas.box.cols * done / span);
  canvas.Fill({0, 0, cells, canvas.box.rows}, empty, U'█');
}
