#pragma once

#include "ui/Form.h"
#include "ui/Gauge.h"
#include "ui/ProgressBar.h"

#include <cstdint>

// The bars of the three readings (system, GDI, USER): one gauge and one progress bar each.
struct TReadingBars {
  TGauge* Gauges[3];
  TProgressBar* Bars[3];
};

// Display scheme pcolor: 0 to 4 show the gauges in the scheme's colours, 5 the progress bars
// (the gauges keep their colours while hidden); any other value changes nothing.
void ApplyDisplayScheme(std::int32_t pcolor, const TReadingBars& bars);

// Corner align (0 top left, 1 bottom left, 2 top right, 3 bottom right) of the whole screen,
// with the screen's and the window's outer size as they are now; any other value does not
// move the window. The subtractions are overflow-checked.
void MoveToCorner(std::int32_t align, TForm& form);
