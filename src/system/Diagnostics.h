#pragma once

#include <functional>
#include <string>

namespace sys {

// Writes line to standard error the first time it is reported in this run, so a cause that
// persists for hours costs one line. The boxes keep their fixed texts; this says why.
void ReportCause(const std::string& line);

// Where the lines go instead of standard error (tests); an empty sink restores standard error.
// Also forgets which lines were reported.
void SetCauseSink(std::function<void(const std::string&)> sink);

} // namespace sys
