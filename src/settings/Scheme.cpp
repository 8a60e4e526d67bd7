/*
 * Turns the stored display scheme and corner numbers into window changes: bar visibility and gauge
 * colours, or the window's left and top.
 */
#include "settings/Scheme.h"

#include "base/Checked.h"
#include "ui/Application.h"

namespace {

// The gauges' colours of the schemes 0 to 4, for system, GDI and USER.
constexpr TColor SchemeColors[5][3] = {
    {clBlue, clLime, clRed},        {0xE97D54, 0x80FF80, 0xFF80FF}, {clBlue, clBlue, clBlue},
    {clMaroon, clMaroon, clMaroon}, {clGray, clGray, clGray},
};

} // namespace

void ApplyDisplayScheme(std::int32_t pcolor, const TReadingBars& bars) {
  if (pcolor < 0 || pcolor > 5) return;
  const bool progressBars = pcolor == 5;
  for (TGauge* gauge : bars.Gauges)
    gauge->SetVisible(!progressBars);
  for (TProgressBar* bar : bars.Bars)
    bar->SetVisible(progressBars);
  if (progressBars) return;
  // The row selects system, GDI or USER within the scheme's colour row.
  for (int row = 0; row < 3; ++row)
    bars.Gauges[row]->SetForeColor(SchemeColors[pcolor][row]);
}

void MoveToCorner(std::int32_t align, TForm& form) {
  if (align < 0 || align > 3) return;
  // Align 2 and 3 take the right edge, and 1 and 3 the bottom. For example, a 1024-wide screen and
  // a 200-wide window give left 824.
  const bool right = align >= 2;
  const bool bottom = align == 1 || align == 3;
  form.SetLeft(right ? CheckedSub(GetSystemMetrics(SM_CXSCREEN), form.Width()) : 0);
  form.SetTop(bottom ? CheckedSub(GetSystemMetrics(SM_CYSCREEN), form.Height()) : 0);
}
