#pragma once

#include <cstdio>
#include <optional>

// The two questions a Linux user asks of any program before running it: "--help" and
// "--version" as the first argument print their answer to out, and the result is the exit
// code (0, or 1 when out could not be written). Any other command line gives nothing: the
// program runs with it unchanged, "/m" included.
std::optional<int> AnswerInfoOption(int argc, const char* const* argv, std::FILE* out);
