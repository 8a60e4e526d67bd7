/*
 * Measures and wraps UTF-8 text in terminal cells, taking each decoded character's width from
 * wcwidth, so the process must already have a UTF-8 character type from UseUtf8Locale.
 */
#include "tty/CellText.h"

#include <clocale>
#include <cstring>
#include <cwchar>
#include <langinfo.h>

int CharCells(char32_t code) {
  // C0 and C1 controls take no cells before wcwidth is asked, and a code wcwidth rejects with -1
  // still takes one cell, the cell where Shown puts U+FFFD.
  if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return 0;
  const int cells = ::wcwidth(static_cast<wchar_t>(code));
  return cells < 0 ? 1 : cells;
}

char32_t Shown(char32_t code) {
  return ::wcwidth(static_cast<wchar_t>(code)) < 0 ? U'\uFFFD' : code;
}

int TextCells(std::string_view text) {
  int cells = 0;
  for (char32_t code : DecodeUtf8(text))
    cells += CharCells(code);
  return cells;
}

std::vector<std::string> WrapCells(std::string_view text, int width) {
  std::vector<std::string> pieces(1);
  int used = 0;
  for (char32_t code : DecodeUtf8(text)) {
    const int cells = CharCells(code);
    // A piece breaks only once it holds something. With width 3, "ab" and then a full-width
    // character (1+1+2 > 3) starts a new piece, while one character wider than the width stays
    // alone in its piece.
    if (used + cells > width && used > 0) {
      pieces.emplace_back();
      used = 0;
    }
    AppendUtf8(pieces.back(), code);
    used += cells;
  }
  return pieces;
}

namespace {

bool Utf8Now() {
  const char* codeset = ::nl_langinfo(CODESET);
  return codeset && std::strcmp(codeset, "UTF-8") == 0;
}

} // namespace

bool UseUtf8Locale() {
  // Only the character type: numbers and messages keep the C locale the program expects.
  if (std::setlocale(LC_CTYPE, "") && Utf8Now()) return true;
  return std::setlocale(LC_CTYPE, "C.UTF-8") && Utf8Now();
}
