#pragma once

#include "ui/Types.h"

#include <string>

// How many colours the terminal shows: none (reverse video and bold only), 8, 16 (the bright
// ones a step of their own), the 256-colour palette, or 24-bit values.
enum class ColorDepth { None, Eight, Sixteen, Palette256, Direct };

// The terminal's depth: none where the user asks for no colours (NO_COLOR set and not empty,
// a convention many terminal programs follow), 24-bit when COLORTERM says so ("truecolor",
// "24bit"), else what its terminfo entry counts (0 for a terminal without colours).
ColorDepth DepthFor(const char* colorterm, int terminfoColors, const char* noColor = nullptr);

// A colour of the designs as a 24-bit value: system colours resolved as the classic scheme
// shows them.
TColor Resolve(TColor color);

// The nearest colour of the xterm 256-colour palette (its cube and grey ramp), and of the
// eight basic ones.
int Nearest256(TColor rgb);
int Nearest8(TColor rgb);
int Nearest16(TColor rgb);

// The SGR parameters that set a colour at a depth, as foreground or background ("38;2;r;g;b");
// empty without colours.
std::string ColorParams(TColor rgb, ColorDepth depth, bool background);

// The SGR parameters of a cell's two colours at a depth. Where the depth would show them as
// one colour (grey on silver with 8), the text takes black or white, whichever stands out
// from the ground, so that nothing drawn vanishes. Empty without colours.
std::string CellColorParams(TColor fg, TColor bg, ColorDepth depth);

// Without colours, light text on a dark ground (a bar's filled part, a pressed button) is
// shown in reverse video, the rest as the terminal's own text.
bool ReversedWithoutColor(TColor fg, TColor bg);
