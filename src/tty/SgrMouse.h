#pragma once

#include "tty/TtyTerminal.h"

#include <optional>
#include <string_view>

// A mouse report in the SGR form ("ESC [ < b ; x ; y M", m for a release), which tells every
// column and row; the old form ends at column 223. params is what stands between "<" and the
// final letter. Nothing for a report the desktop has no use for (a move, the middle button) or
// one that does not parse.
std::optional<TtyMouse> ParseSgrMouse(std::string_view params, char final);
