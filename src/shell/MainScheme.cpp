#include "shell/Main.h"

#include "settings/Scheme.h"

// Display scheme and screen corner of the main window, from PColor and Align.

void TMainForm::ApplyScheme() {
  ApplyDisplayScheme(PColor(),
                     {{Gauge1, Gauge2, Gauge3}, {ProgressBar1, ProgressBar2, ProgressBar3}});
}

void TMainForm::ApplyCorner() {
  MoveToCorner(Align(), *this);
}
