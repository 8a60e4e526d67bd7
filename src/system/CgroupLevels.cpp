#include "system/CgroupLevels.h"

#include "system/CounterFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace sys {

namespace {

namespace fs = std::filesystem;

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
  fs::path root;  // the directory of the hierarchy that appears at the mount point
  fs::path point; // where it is mounted
};

// The lines of a text, without their line ends.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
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
std::optional<fs::path> Cgroup2Path(std::string_view cgroup) {
  for (const std::string_view line : Lines(cgroup))
    if (line.starts_with("0::")) return fs::path(line.substr(3));
  return std::nullopt;
}

} // namespace

std::vector<fs::path> CgroupLevels(const fs::path& root) {
  const auto mountinfo = ReadSmallFile(root / "proc/self/mountinfo", kMaxTableSize);
  const auto cgroup = ReadSmallFile(root / "proc/self/cgroup", kMaxTableSize);
  if (!mountinfo || !cgroup) return {};
  const auto mount = Cgroup2Mount(*mountinfo);
  const auto path = Cgroup2Path(*cgroup);
  if (!mount || !path) return {};
  // Only the part of the path below the mounted root is visible under the mount point.
  const auto below = path->lexically_normal().lexically_relative(mount->root);
  if (below.empty() || *below.begin() == "..") return {};
  std::vector<fs::path> levels{root / mount->point.relative_path()};
  for (const auto& part : below)
    if (part != "." && !part.empty()) levels.push_back(levels.back() / part);
  return levels;
}

} // namespace sys
