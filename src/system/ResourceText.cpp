/*
 * Parses exactly three blank-separated 16-bit numbers by moving a view past each word in turn. The
 * whole text is rejected if a word does not convert in full, if fewer than three words appear, or
 * if anything but blanks follows the third.
 */
#include "system/ResourceText.h"

#include <charconv>

namespace sys {

namespace {
constexpr std::string_view kBlanks = " \t\r\n";
} // namespace

std::optional<std::array<std::uint16_t, 3>> ParseResourceText(std::string_view text) {
  std::array<std::uint16_t, 3> values{};
  std::string_view rest = text;
  for (auto& value : values) {
    const auto start = rest.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(start);
    const auto word = rest.substr(0, rest.find_first_of(kBlanks));
    // from_chars takes no sign for an unsigned type and reports values above 65535.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // A word with trailing non-digits stops early and fails: "12%" ends at '%'.
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    rest.remove_prefix(word.size());
  }
  if (rest.find_first_not_of(kBlanks) != std::string_view::npos) return std::nullopt;
  return values;
}

} // namespace sys
