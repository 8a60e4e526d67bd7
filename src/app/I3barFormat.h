#pragma once

#include "app/ReadingFormat.h"

#include <string>

// The status line protocol of i3bar and swaybar: a header, then an endless JSON array with one
// array of blocks per reading. The header and the array's opening, written once before the
// first reading.
std::string I3barHeader();

// One reading as its array of blocks, ending in a newline; every one after the first follows a
// comma. Three blocks, "Sys:85%", "GDI:80%" and "USER:90%" as the tip shows them, in the
// colours of the window's pastel scheme, which stay readable on a dark bar; the system block is
// urgent at a warning level. A failed source is one urgent block with the error's text.
std::string I3barBlocks(const PrintedReading& reading);
