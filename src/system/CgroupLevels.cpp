#include "system/CgroupLevels.h"

#include "system/CounterFile.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

namespace {

// Mount tables of big container hosts run to some hundred kilobytes.
constexpr std::size_t kMaxTableSize = 4 << 20;

// mountinfo writes blanks and backslashes in paths as \ooo octal escapes.
std::string Unescape(std::string_view text) {
  const auto isOctal = [&](std::size_t at) { return text[at] >= '0' && text[at] <= '7'; };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 3 < text.size() && isOctal(i + 1) && isOctal(i + 2) &&
        isOctal(i + 3)) {
      out += static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 +
                               (text[i + 3] - '0'));
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

struct Mount {
  std::string root;  // the directory of the hierarchy that appears at the mount point
  std::string point; // where it is mounted
};

// The lines of a text, without their line ends; or its parts between another separator.
std::vector<std::string_view> Lines(std::string_view text, char separator = '\n') {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find(separator);
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// The blank-separated words of a line.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  for (std::size_t at = line.find_first_not_of(' '); at != std::string_view::npos;) {
    const auto end = line.find(' ', at);
    words.push_back(line.substr(at, end - at));
    at = end == std::string_view::npos ? end : line.find_first_not_of(' ', end);
  }
  return words;
}

// The first cgroup2 mount in a mountinfo text. Fields: id parent major:minor root mount-point
// options [optional fields...] - type source super-options.
std::optional<Mount> Cgroup2Mount(std::string_view mountinfo) {
  for (const std::string_view line : Lines(mountinfo)) {
    const auto separator = line.find(" - ");
    if (separator == std::string_view::npos) continue;
    const auto after = Words(line.substr(separator + 3));
    if (after.empty() || after[0] != "cgroup2") continue;
    const auto before = Words(line.substr(0, separator));
    if (before.size() >= 5) return Mount{Unescape(before[3]), Unescape(before[4])};
  }
  return std::nullopt;
}

// The cgroup v2 path from /proc/self/cgroup ("0::/path").
std::optional<std::string_view> Cgroup2Path(std::string_view cgroup) {
  for (const std::string_view line : Lines(cgroup))
    if (line.starts_with("0::")) return line.substr(3);
  return std::nullopt;
}

// The names along an absolute path, read as the kernel would without following links: empty
// and "." names dropped, ".." taking back the name before it (and nothing above the root).
// Nothing for a relative path.
std::optional<std::vector<std::string_view>> NamesAlong(std::string_view path) {
  if (!path.starts_with('/')) return std::nullopt;
  std::vector<std::string_view> names;
  for (const std::string_view name : Lines(path, '/'))
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
  return names;
}

} // namespace

std::vector<std::string> CgroupLevels(const std::string& root) {
  const auto mountinfo = ReadSmallFile(JoinPath(root, "proc/self/mountinfo"), kMaxTableSize);
  const auto cgroup = ReadSmallFile(JoinPath(root, "proc/self/cgroup"), kMaxTableSize);
  if (!mountinfo || !cgroup) return {};
  const auto mount = Cgroup2Mount(*mountinfo);
  const auto path = Cgroup2Path(*cgroup);
  if (!mount || !path) return {};
  const auto mounted = NamesAlong(mount->root);
  const auto names = NamesAlong(*path);
  // Only the part of the path below the mounted root is visible under the mount point.
  if (!mounted || !names || names->size() < mounted->size() ||
      !std::equal(mounted->begin(), mounted->end(), names->begin()))
    return {};
  std::vector<std::string> levels{JoinPath(root, mount->point)};
  for (auto name = names->begin() + static_cast<std::ptrdiff_t>(mounted->size());
       name != names->end(); ++name)
    levels.push_back(JoinPath(levels.back(), *name));
  return levels;
}

} // namespace sys
