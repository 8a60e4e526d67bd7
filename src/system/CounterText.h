#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Reading numbers out of the kernel's counter texts, in place: nothing here allocates.
namespace sys {

using Count = std::uint64_t;

// A whole unsigned decimal number, surrounding blanks allowed; nothing for "max" and the like.
std::optional<Count> ParseCount(std::string_view text);

// The word at index (0 first) of text split at blanks; empty when there are fewer words.
std::string_view WordAt(std::string_view text, std::size_t index);

// The number after key on the first line whose first word is key ("MemTotal:",
// "inactive_file"); nothing when there is no such line or its second word is not a number.
std::optional<Count> FieldOf(std::string_view text, std::string_view key);

} // namespace sys
