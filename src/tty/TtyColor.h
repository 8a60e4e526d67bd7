#pragma once

#include "ui/Types.h"

#include <string>

// How many colours the terminal shows: 8, the 256-colour palette, or 24-bit values.
enum class ColorDepth { Eight, Palette256, Direct };

// The terminal's depth: 24-bit when COLORTERM says so ("truecolor", "24bit"), else what its
// terminfo entry counts.
ColorDepth DepthFor(const char* colorterm, int terminfoColors);

// A colour of the designs as a 24-bit value: system colours resolved as the classic scheme
// shows them.
TColor Resolve(TColor color);

// The nearest colour of the xterm 256-colour palette (its cube and grey ramp), and of the
// eight basic ones.
int Nearest256(TColor rgb);
int Nearest8(TColor rgb);

// The SGR parameters that set a colour at a depth, as foreground or background ("38;2;r;g;b").
std::string ColorParams(TColor rgb, ColorDepth depth, bool background);
