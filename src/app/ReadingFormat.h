#pragma once

#include "app/PrintCommand.h"
#include "monitor/Monitor.h"
#include "system/ResourceSizes.h"

#include <string>
#include <vector>

// One reading of the three resources as printed, or why there is none.
struct PrintedReading {
  TResourceSample sample;
  // The readings came from VELMORA_RESOURCES's file rather than the kernel.
  bool fromFile = false;
  // Why the source gave no fresh reading, most telling first: the source's own causes (which
  // file, what is wrong with it), then the error box's text when the probe raised one. Empty for
  // a fresh reading; otherwise the sample means nothing and is never printed.
  std::vector<std::string> failure;
  // The amounts behind the GDI and USER readings, where the source knows them.
  sys::ResourceSizes sizes;

  bool Failed() const { return !failure.empty(); }
};

// The reading in a format, ending in a newline: the tray tip's line; a JSON object with the
// readings, the warning level and the fields a status bar's custom module reads; Prometheus's
// text format, the source's state, the three ratios, the warning level and the sizes behind
// the ratios; or i3bar's array of blocks (I3barFormat.h). A failed reading prints as its cause
// in the line, as an error object in JSON and i3bar, and as velmora_up 0 with no readings in
// Prometheus's format, so it is never mistaken for a reading.
std::string FormatReading(PrintFormat format, const PrintedReading& reading);
