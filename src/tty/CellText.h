#pragma once

#include "base/Utf8.h"

#include <string>
#include <string_view>
#include <vector>

// UTF-8 text as the terminal shows it, one character at a time (DecodeUtf8 in ui/Utf8.h).

// The cells a character takes: 2 for East Asian full-width ones, 0 for combining marks and
// control characters (which are never written), else 1. Measured with wcwidth in a UTF-8
// locale.
int CharCells(char32_t code);
// What is written for a character that takes cells: itself, or U+FFFD for one the locale does
// not count printable (a line separator, an unassigned code), never sent to the terminal.
char32_t Shown(char32_t code);
int TextCells(std::string_view text);

// A line cut into pieces of at most width cells, never inside a character; a piece keeps at
// least one character, so a width below one still makes progress.
std::vector<std::string> WrapCells(std::string_view text, int width);

// Makes the process's character type a UTF-8 one (the user's, else C.UTF-8), as wcwidth and
// the terminal's wide characters need; false when none is to be had.
bool UseUtf8Locale();
