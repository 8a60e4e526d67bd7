#pragma once

#include "monitor/Monitor.h"

#include <cstdint>
#include <functional>

// Opens one message box and returns once the user has closed it; ticks may run meanwhile.
using WarningBox = std::function<void(const char* text, const char* caption, unsigned flags)>;

// The warning part of a tick, on the system reading: the level flags when it is at most 50,
// the boxes that are due while warnings are allowed, re-arming on the reading as it is after
// the boxes were closed, and the strict check's re-allow when serch is 1. A tick while a box is
// open (boxOpen: a warning box, or any other) leaves its boxes to the first tick after that box
// is closed, so at most one box is open at a time. It knows nothing but its arguments.
void WarningStep(TWarningState& state, const TResourceSample& sample, std::int32_t serch,
                 const WarningBox& box, bool boxOpen = false);
