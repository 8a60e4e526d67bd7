#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// How wide a piece of text is on a desktop: pixels in a font on Qt, cells on the terminal.
using TextWidthFn = std::function<int(std::string_view)>;

// Breaks a text into lines no wider than `limit`. A line ends after a phrase (a space, a
// Japanese full stop or comma, a full-width ! or ?) where one fits; only a phrase wider than
// the limit on its own is broken inside: after a space or beside a wide character where one
// fits, else after as many characters as fit (at least one, so a tiny limit still makes
// progress). Line breaks in the text are kept; lines lose their leading and trailing blanks.
std::vector<std::string> WrapPhrases(std::string_view text, const TextWidthFn& width, int limit);
