#include "system/CounterText.h"

#include <charconv>

namespace sys {

namespace {

// A plain test instead of find_first_of with a set, which costs a search of the set per
// character: these texts are scanned ten times a second.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The next word of rest, which is left after it.
std::string_view NextWord(std::string_view& rest) {
  std::size_t start = 0;
  while (start < rest.size() && IsBlank(rest[start]))
    ++start;
  std::size_t end = start;
  while (end < rest.size() && !IsBlank(rest[end]))
    ++end;
  const auto word = rest.substr(start, end - start);
  rest.remove_prefix(end);
  return word;
}

} // namespace

std::optional<Count> ParseCount(std::string_view text) {
  std::string_view rest = text;
  const auto word = NextWord(rest);
  if (word.empty() || !NextWord(rest).empty()) return std::nullopt;
  Count value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::string_view WordAt(std::string_view text, std::size_t index) {
  std::string_view word = NextWord(text);
  for (; index > 0 && !word.empty(); --index)
    word = NextWord(text);
  return word;
}

std::optional<Count> FieldOf(std::string_view text, std::string_view key) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    const auto line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (WordAt(line, 0) == key) {
      const auto value = WordAt(line, 1);
      return value.empty() ? std::nullopt : ParseCount(value);
    }
  }
  return std::nullopt;
}

} // namespace sys
