#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sys {

// The text of a resource file: three whole numbers from 0 to 65535 (free percent of system, GDI
// and USER resources) separated by blanks or line breaks; nothing for any other text.
std::optional<std::array<std::uint16_t, 3>> ParseResourceText(std::string_view text);

} // namespace sys
