#pragma once

#include "app/PrintCommand.h"

// Prints the readings as asked, from the program's own source (VELMORA_RESOURCES's file or the
// kernel), with no window and no settings written. A reading the source could not give is
// printed as its failure, never as the last good values. Returns the exit code: 0, or 1 when the
// source failed on a single reading, the output could not be written, or the settings give no
// interval to watch at. A closed pipe, SIGTERM, SIGINT and SIGHUP end a watch with 0.
int RunPrint(const PrintOptions& options);
