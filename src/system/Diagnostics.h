#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// Writes line to standard error the first time it is reported in this run, so a cause that
// persists for hours costs one line. The boxes keep their fixed texts; this says why.
// The line is also noted as a cause of the reading in progress (see TakeCauses); aside is
// added on standard error only (what the window does meanwhile).
void ReportCause(const std::string& line, std::string_view aside = {});

// Notes why a reading failed without writing it: a source that waits before telling a failure
// (a file caught while it is rewritten) still names the cause of each failed reading.
void NoteCause(const std::string& line);

// The causes noted since the last call, in their order, each once; then forgets them. A printed
// reading that failed shows them instead of the readings.
std::vector<std::string> TakeCauses();

// Where the lines go instead of standard error (tests); an empty sink restores standard error.
// Also forgets which lines were reported and noted.
void SetCauseSink(std::function<void(const std::string&)> sink);

} // namespace sys
