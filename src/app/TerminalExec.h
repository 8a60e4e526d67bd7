#pragma once

#include <string>
#include <vector>

// Replaces this process with velmora-terminal, the program on the terminal desktop, given the
// program's arguments; argv0 stays the name the user ran. It is looked for beside this
// executable (the build tree), then where the package installs it. Returns only when it could
// not be run, with the exit code, having said why on standard error.
int ExecTerminalDesktop(const char* argv0, const std::vector<std::string>& args);
