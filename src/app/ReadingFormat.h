#pragma once

#include "app/PrintCommand.h"
#include "monitor/Monitor.h"

#include <string>

// One reading of the three resources as printed, or the failure that stood in its place.
struct PrintedReading {
  TResourceSample sample;
  // The readings came from VELMORA_RESOURCES's file rather than the kernel.
  bool fromFile = false;
  // The error box's text when the source failed; the sample then means nothing.
  std::string failure;
};

// The reading in a format, ending in a newline: the tray tip's line; a JSON object with the
// readings, the warning level and the fields a status bar's custom module reads; or three
// Prometheus gauges from 0 to 1; or i3bar's array of blocks (I3barFormat.h). A failed source
// prints as an error object in JSON and i3bar and as nothing in the other two, so it is never
// mistaken for resources run out.
std::string FormatReading(PrintFormat format, const PrintedReading& reading);
