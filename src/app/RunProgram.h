#pragma once

#include <string>
#include <vector>

class Desktop;

// The program on a desktop: the system's services set up, the application made, the program
// run with its arguments and everything taken down again. Returns the exit code.
int RunProgram(Desktop& desktop, const std::vector<std::string>& args);
