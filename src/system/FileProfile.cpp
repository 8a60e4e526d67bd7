#include "system/FileProfile.h"

#include "system/FileUpdate.h"
#include "system/IniText.h"
#include "system/RegularFile.h"

#include <string_view>

namespace sys {

namespace {

// Far beyond any settings file; a bigger one is refused rather than read for seconds.
constexpr std::size_t kMaxFileSize = 1 << 20;

bool HasLineBreak(std::string_view s) {
  return s.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

std::string FileProfile::GetString(const std::string& section, const std::string& key,
                                   const std::string& defaultText, const std::string& path) {
  ReadError error;
  std::optional<std::string> text = ReadRegularFile(path, kMaxFileSize, error);
  if (!text) return defaultText;
  return IniValue(*text, section, key).value_or(defaultText);
}

bool FileProfile::WriteString(const std::string& section, const std::string& key,
                              const std::string& value, const std::string& path) {
  // A line break in any part would write lines the file never had.
  if (key.empty() || HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value))
    return false;
  return UpdateFile(path, kMaxFileSize, [&](const std::string& text) {
    return IniWithValue(text, section, key, value);
  });
}

} // namespace sys
