#pragma once

#include <string>

// A link whose opener could not be started is said once on standard error, on every desktop
// alike, rather than the click doing nothing and saying nothing.
void SayOpenerFailed(const std::string& target);
