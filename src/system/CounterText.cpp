#include "system/CounterText.h"

#include <charconv>

namespace sys {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

// The next word of rest, which is left after it.
std::string_view NextWord(std::string_view& rest) {
  const auto first = rest.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    rest = {};
    return {};
  }
  rest.remove_prefix(first);
  const auto word = rest.substr(0, rest.find_first_of(kBlanks));
  rest.remove_prefix(word.size());
  return word;
}

} // namespace

std::optional<Count> ParseCount(std::string_view text) {
  std::string_view rest = text;
  const auto word = NextWord(rest);
  if (word.empty() || rest.find_first_not_of(kBlanks) != std::string_view::npos)
    return std::nullopt;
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
