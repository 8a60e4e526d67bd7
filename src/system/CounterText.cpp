#include "system/CounterText.h"

#include <algorithm>
#include <charconv>

namespace sys {

namespace {

// A plain test instead of find_first_of with a set, which costs a search of the set per
// character: these texts are scanned ten times a second. '\t' '\n' '\v' '\f' '\r' are the
// codes 9 to 13. Inlined even where optimised for size, which would otherwise make a call of
// each character.
[[gnu::always_inline]] inline bool IsBlank(char c) {
  return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

// The next word of rest, which is left after it.
std::string_view NextWord(std::string_view& rest) {
  std::size_t start = 0;
  while (start < rest.size() && IsBlank(rest[start]))
    ++start;
  std::size_t end = start;
  while (end < rest.size() && !IsBlank(rest[end]))
    ++end;
  const std::string_view word(rest.data() + start, end - start);
  rest.remove_prefix(end);
  return word;
}

} // namespace

std::optional<Count> ParseCount(std::string_view text) {
  const char* first = text.data();
  const char* const last = first + text.size();
  while (first != last && IsBlank(*first))
    ++first;
  Count value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || !std::all_of(end, last, IsBlank)) return std::nullopt;
  return value;
}

std::string_view WordAt(std::string_view text, std::size_t index) {
  std::string_view word = NextWord(text);
  for (; index > 0 && !word.empty(); --index)
    word = NextWord(text);
  return word;
}

std::optional<Count> FieldOf(std::string_view text, std::string_view key) {
  if (key.empty()) return std::nullopt;
  // The key is searched for, not every line split into words: meminfo has some fifty lines
  // and the key is near its top, but a word-by-word scan of each line is the dearer part of a
  // reading. An occurrence counts only as a line's first word.
  for (auto at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
    if (at != 0 && text[at - 1] != '\n') {
      // Not at a line's start: it may still follow blanks there.
      const auto before = text.substr(0, at);
      const auto lineStart = before.rfind('\n');
      const auto indent = before.substr(lineStart == std::string_view::npos ? 0 : lineStart + 1);
      if (!std::ranges::all_of(indent, IsBlank)) continue;
    }
    const auto rest = text.substr(at + key.size());
    if (!rest.empty() && !IsBlank(rest.front())) continue;
    const auto value = WordAt(rest.substr(0, rest.find('\n')), 0);
    return value.empty() ? std::nullopt : ParseCount(value);
  }
  return std::nullopt;
}

} // namespace sys
