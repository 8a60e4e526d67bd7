#pragma once

#include <functional>
#include <string>
#include <vector>

class Desktop;

// The program on a desktop: the system's services set up, the application made, the program
// run with its arguments and everything taken down again; started is called once the application
// is made. Returns the exit code.
int RunProgram(Desktop& desktop, const std::vector<std::string>& args,
               const std::function<void()>& started = {});
