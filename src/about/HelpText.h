#pragma once

#include <string>
#include <vector>

// The help window's text, line by line.
std::vector<std::string> HelpText();
