#pragma once

#include <string>
#include <vector>

// Replaces this process with a desktop's program (velmora-qt, velmora-terminal), given the
// program's arguments; argv0 stays the name the user ran. It is looked for beside this
// executable (the build tree), then at installed, relative to this executable's folder. Returns
// only when it could not be run, with the exit code, having said why on standard error.
int ExecDesktop(const char* program, const char* installed, const char* argv0,
                const std::vector<std::string>& args);
