/*
 * Parses registry text line by line into a MemoryRegistry. A key line sets the key in force and
 * its read-only mark, and each value line after it is parsed by its type and stored under that
 * key. A line that does not parse is dropped without a trace, and a bad key line drops the values
 * up to the next good one. Root names, type names and the read-only mark ignore ASCII case.
 */
#include "system/RegistryText.h"

#include "system/RegularFile.h"

#include <charconv>

namespace sys {

namespace {

// Far more than any registry text a person writes; a larger file is not one.
constexpr std::size_t kMaxFileSize = 64 * 1024;

std::string_view Trim(std::string_view s) {
  constexpr std::string_view blanks = " \t";
  std::size_t first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

std::optional<HKEY> RootNamed(std::string_view name) {
  struct Root {
    const char* longName;
    const char* shortName;
    HKEY key;
  };
  static constexpr Root roots[] = {{"HKEY_LOCAL_MACHINE", "HKLM", HKEY_LOCAL_MACHINE},
                                   {"HKEY_CURRENT_USER", "HKCU", HKEY_CURRENT_USER},
                                   {"HKEY_CLASSES_ROOT", "HKCR", HKEY_CLASSES_ROOT},
                                   {"HKEY_USERS", "HKU", HKEY_USERS}};
  for (const Root& root : roots)
    if (SameName(name, root.longName) || SameName(name, root.shortName)) return root.key;
  return std::nullopt;
}

// A key line: "[ROOT\PATH]" with an optional "read-only" after it.
struct KeyLine {
  HKEY root = 0;
  std::string path;
  bool readOnly = false;
};

// "[HKLM\SOFTWARE\Locked] read-only" gives HKEY_LOCAL_MACHINE, the path "SOFTWARE\Locked" and the
// mark; "[HKCU]" gives the root with an empty path.
std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view rest = Trim(line.substr(close + 1));
  KeyLine key;
  // Any other text after the bracket makes the whole line fail.
  if (SameName(rest, "read-only"))
    key.readOnly = true;
  else if (!rest.empty())
    return std::nullopt;
  std::string_view name = Trim(line.substr(1, close - 1));
  std::size_t cut = name.find('\\');
  std::optional<HKEY> root = RootNamed(name.substr(0, cut));
  if (!root) return std::nullopt;
  key.root = *root;
  if (cut != std::string_view::npos) key.path = std::string(name.substr(cut + 1));
  return key;
}

// Each blank-separated word is one byte in base 16 with no prefix: "01 ff 3c" gives three bytes,
// while "100" or "0x1f" fails the whole value, and no words at all give no bytes.
std::optional<std::string> HexBytes(std::string_view text) {
  std::string bytes;
  while (!(text = Trim(text)).empty()) {
    std::size_t end = text.find_first_of(" \t");
    std::string_view word = text.substr(0, end);
    unsigned value = 0;
    auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
    if (error != std::errc() || stop != word.data() + word.size() || value > 0xFF)
      return std::nullopt;
    bytes += static_cast<char>(value);
    text.remove_prefix(word.size());
  }
  return bytes;
}

std::optional<std::uint32_t> Dword(std::string_view text) {
  text = Trim(text);
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    base = 16;
  }
  std::uint32_t value = 0;
  auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // An empty number ("0x" alone), a sign, or a number past 4294967295 fails here, and the value is
  // then skipped.
  if (text.empty() || error != std::errc() || stop != text.data() + text.size())
    return std::nullopt;
  return value;
}

// A value line "NAME=TYPE:DATA" (or "NAME=empty") into the key in force.
void LoadValue(std::string_view line, const KeyLine& key, MemoryRegistry& registry) {
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return;
  std::string name(Trim(line.substr(0, equals)));
  if (name.empty()) return;
  // An empty name stands for the key's default value.
  if (name == "@") name.clear();
  std::string_view typed = line.substr(equals + 1);
  // This stores no bytes at all, unlike "sz:" with no text, which SetText stores with its
  // terminating NUL.
  if (SameName(Trim(typed), "empty")) {
    registry.SetValue(key.root, key.path, name, REG_SZ, std::string());
    return;
  }
  std::size_t colon = typed.find(':');
  if (colon == std::string_view::npos) return;
  std::string_view type = Trim(typed.substr(0, colon));
  std::string_view data = typed.substr(colon + 1);
  // Any other type, or data that fails to parse, stores nothing.
  if (SameName(type, "sz")) {
    registry.SetText(key.root, key.path, name, std::string(data));
  } else if (SameName(type, "expand-sz")) {
    registry.SetText(key.root, key.path, name, std::string(data), REG_EXPAND_SZ);
  } else if (SameName(type, "dword")) {
    if (auto value = Dword(data)) registry.SetDword(key.root, key.path, name, *value);
  } else if (SameName(type, "binary")) {
    if (auto bytes = HexBytes(data))
      registry.SetValue(key.root, key.path, name, REG_BINARY, *bytes);
  }
}

} // namespace

void LoadRegistryText(std::string_view text, MemoryRegistry& registry) {
  // Editors that save UTF-8 with a byte order mark put it before the first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::optional<KeyLine> key;
  while (!text.empty()) {
    std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // The last line needs no newline.
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    // A line ending in CRLF loses its CR here, before blanks are trimmed.
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::string_view body = Trim(line);
    // Only a whole line can be a comment, so a "#" inside a value's data is kept.
    if (body.empty() || body.front() == '#' || body.front() == ';') continue;
    if (body.front() == '[') {
      // A line that fails to parse leaves no key in force, so its values are skipped until the
      // next good key line.
      key = ParseKeyLine(body);
      // Every good key line sets the mark, so naming a key again without "read-only" passes false.
      if (key) registry.SetReadOnly(key->root, key->path, key->readOnly);
      continue;
    }
    // The untrimmed line is passed on: the name is trimmed there, but the data is not, so text
    // keeps its blanks.
    if (key) LoadValue(line, *key, registry);
  }
}

std::optional<std::string> ReadRegistryFile(const std::string& path) {
  ReadError error;
  // The reason for a failure is dropped, so any failure gives no text; the file may be at most
  // kMaxFileSize bytes, 64 KiB.
  return ReadRegularFile(path, kMaxFileSize, error);
}

} // namespace sys
