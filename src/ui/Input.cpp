/*
 * Converts keys to their names and back through one table.
 */
#include "ui/Input.h"

#include <iterator>

namespace {
constexpr const char* KeyNames[] = {
    "Up",    "Down",     "Left",           "Right",       "PageUp",       "PageDown",
    "Home",  "End",      "Enter",          "Escape",      "Tab",          "BackTab",
    "Space", "Ctrl+Tab", "Ctrl+Shift+Tab", "Ctrl+PageUp", "Ctrl+PageDown"};
}

const char* ToString(TKey key) {
  // The table follows the enum's order, so a key's value is its index.
  return KeyNames[static_cast<int>(key)];
}

std::optional<TKey> KeyFromName(const std::string& name) {
  for (std::size_t i = 0; i < std::size(KeyNames); ++i)
    if (name == KeyNames[i]) return static_cast<TKey>(i);
  return std::nullopt;
}
