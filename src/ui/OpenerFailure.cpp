/*
 * Writes one line to standard error naming the target that could not be opened.
 */
#include "ui/OpenerFailure.h"

#include <cstdio>

void SayOpenerFailed(const std::string& target) {
  std::fprintf(stderr, "velmora: cannot open %s: xdg-open could not be started\n", target.c_str());
}
