#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sys {

// The value of section/key in ini text as a reader sees it (first section and first key of that
// name, names in any case, blanks and one pair of matching quotes removed, cut to 1023 bytes
// without splitting a UTF-8 character), or nothing when the section or the key is missing.
std::optional<std::string> IniValue(std::string_view text, std::string_view section,
                                    std::string_view key);

// The ini text with section/key set to value: only that key's value changes, or the key (and
// its section) is added, in the file's own line breaks.
std::string IniWithValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value);

} // namespace sys
