#pragma once

#include <string>

// A JSON string: quotes, backslashes and control characters escaped; UTF-8 passes as it is.
std::string JsonString(const std::string& text);
