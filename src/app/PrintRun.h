#pragma once

#include "app/PrintCommand.h"

// Prints the readings as asked, from the program's own source (VELMORA_RESOURCES's file or the
// kernel), with no window and no settings written. A reading the source could not give is
// printed as its failure, never as the last good values. Returns the exit code: 0, or 1 when the
// source failed on a single reading, the output could not be written, or the settings give no
// interval to watch at, or a single reading's output was closed or never took it before
// SIGTERM, SIGINT or SIGHUP. A closed pipe and those signals end a watch with 0, at once also
// when its reader has stopped reading.
int RunPrint(const PrintOptions& options);
