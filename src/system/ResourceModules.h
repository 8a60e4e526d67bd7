#pragma once

#include "system/ResidentUserModule.h"

#include <memory>

namespace sys {

// The source of resource readings for this run: the file named by VELMORA_RESOURCES when that
// variable is set at all (an empty name then fails to load, as a missing file does), else the
// kernel's counters under "/".
std::unique_ptr<ResidentUserModule> MakeResourceModule();

// Whether MakeResourceModule takes the readings from a file rather than the kernel.
bool ResourcesFromFile();

} // namespace sys
