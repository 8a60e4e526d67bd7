#include "system/IniText.h"

#include "base/Utf8.h"

#include <cstddef>

namespace sys {

namespace {

// Values longer than this are cut, as the platform's profile buffer was 1024 with the NUL.
constexpr std::size_t kMaxValue = 1023;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back()))
    s.remove_suffix(1);
  return s;
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

// Where a section and a key stand in the file text, as offsets into it.
struct Location {
  bool sectionFound = false;
  bool keyFound = false;
  std::size_t valueStart = 0; // the key line's text after "=" and the blanks that follow it
  std::size_t valueEnd = 0;   // the end of the key line without its line break
  std::size_t insertAt = 0;   // just past the section's last line that is not blank
  std::string lineBreak = "\n";
};

Location Locate(std::string_view text, std::string_view section, std::string_view key) {
  Location where;
  bool lineBreakSeen = false;
  bool inside = false;
  std::size_t start = 0;
  while (start < text.size()) {
    // A line ends at LF, CRLF or a lone CR, as the editor that wrote it chose.
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::size_t next = end;
    if (next < text.size() && text[next] == '\r') ++next;
    if (next < text.size() && text[next] == '\n') ++next;
    if (!lineBreakSeen && next > end) {
      lineBreakSeen = true;
      where.lineBreak = std::string(text.substr(end, next - end));
    }
    std::string_view line = text.substr(start, end - start);
    // A byte order mark some editors put first is not part of the first line's text.
    if (start == 0 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    std::string_view body = Trim(line);
    std::size_t close = body.starts_with('[') ? body.rfind(']') : std::string_view::npos;
    if (close != std::string_view::npos) {
      if (inside) break; // only the first section of that name counts
      if (SameName(Trim(body.substr(1, close - 1)), section)) {
        inside = true;
        where.sectionFound = true;
        where.insertAt = next;
      }
    } else if (inside && !body.empty()) {
      where.insertAt = next;
      std::size_t equals = line.find('=');
      if (!where.keyFound && !body.starts_with(';') && equals != std::string_view::npos &&
          SameName(Trim(line.substr(0, equals)), key)) {
        where.keyFound = true;
        std::size_t value = static_cast<std::size_t>(line.data() - text.data()) + equals + 1;
        while (value < end && IsBlank(text[value]))
          ++value;
        where.valueStart = value;
        where.valueEnd = end;
      }
    }
    start = next;
  }
  return where;
}

// The value as the program sees it: blanks and one pair of matching quotes removed, and cut
// to the profile buffer without splitting a UTF-8 character.
std::string CleanValue(std::string_view raw) {
  std::string_view value = Trim(raw);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value.substr(0, Utf8PrefixLength(value, kMaxValue)));
}

} // namespace

std::optional<std::string> IniValue(std::string_view text, std::string_view section,
                                    std::string_view key) {
  Location where = Locate(text, section, key);
  if (!where.keyFound) return std::nullopt;
  return CleanValue(text.substr(where.valueStart, where.valueEnd - where.valueStart));
}

std::string IniWithValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value) {
  Location where = Locate(text, section, key);
  std::string updated;
  if (where.keyFound) {
    updated.reserve(text.size() + value.size());
    updated.append(text.substr(0, where.valueStart));
    updated.append(value);
    updated.append(text.substr(where.valueEnd));
    return updated;
  }
  std::size_t at = where.sectionFound ? where.insertAt : text.size();
  updated.append(text.substr(0, at));
  // The line before the insertion point may be the file's last, without a line break; a CR
  // ending a CRLF file is taken for a CRLF that lost its LF.
  bool lastLineOpen = at > 0 && text[at - 1] != '\n' && text[at - 1] != '\r';
  if (lastLineOpen)
    updated += where.lineBreak;
  else if (at == text.size() && text.ends_with('\r') && where.lineBreak == "\r\n")
    updated += '\n';
  if (!where.sectionFound) {
    updated.append("[").append(section).append("]") += where.lineBreak;
  }
  updated.append(key).append("=").append(value) += where.lineBreak;
  updated.append(text.substr(at));
  return updated;
}

} // namespace sys
