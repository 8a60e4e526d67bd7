#pragma once

#include "monitor/Monitor.h"

#include <cstdint>
#include <functional>

// Opens one message box and returns once the user has closed it; ticks may run meanwhile.
using WarningBox = std::function<void(const char* text, const char* caption, unsigned flags)>;

// The warning part of a tick, on the system reading: the level flags when it is at most 50,
// the boxes that are due while warnings are allowed, re-arming on the reading as it is after
// the boxes were closed, and the strict check's re-allow when serch is 1. A tick nested in an
// open warning box, or in any other box (boxOpen), leaves its boxes to the first tick after that
// box is closed, so at most one box is open at a time.
void WarningStep(TWarningState& state, const TResourceSample& sample, std::int32_t serch,
                 const WarningBox& box, bool boxOpen = false);

// Forgets the warning boxes counted as open: a new run of the program starts with none.
void ResetWarningBoxes();
