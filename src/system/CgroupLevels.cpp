#include "system/CgroupLevels.h"

#include "system/CounterFile.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

namespace {

// The kernel allows 100,000 mounts in a namespace (fs.mount-max), a few hundred bytes each:
// a table past this is no mount table.
constexpr std::size_t kMaxTableSize = std::size_t{256} << 20;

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

// Whether a comma-separated list has the word.
bool Lists(std::string_view list, std::string_view word) {
  const auto items = Lines(list, ',');
  return std::find(items.begin(), items.end(), word) != items.end();
}

// The mounts of the controller's hierarchy, in the table's order: a v1 hierarchy's only with the
// controller among its options.
std::vector<const CgroupMount*> MountsOf(const std::vector<CgroupMount>& mounts, bool v1,
                                         std::string_view controller) {
  std::vector<const CgroupMount*> found;
  for (const CgroupMount& mount : mounts)
    if (mount.v1 == v1 && (!v1 || Lists(mount.controllers, controller))) found.push_back(&mount);
  return found;
}

struct Group {
  bool v1;
  std::string_view path;
};

// The controller's group in /proc/self/cgroup: on the v1 line ("4:memory:/path") whose list
// names it, else on the v2 line ("0::/path"). A controller is attached to one hierarchy only.
std::optional<Group> GroupOf(std::string_view cgroup, std::string_view controller) {
  std::optional<Group> v2;
  for (const std::string_view line : Lines(cgroup)) {
    const auto first = line.find(':');
    const auto second = line.find(':', first == std::string_view::npos ? first : first + 1);
    if (second == std::string_view::npos) continue;
    const auto list = line.substr(first + 1, second - first - 1);
    const auto path = line.substr(second + 1);
    if (Lists(list, controller)) return Group{true, path};
    if (line.starts_with("0::")) v2 = Group{false, path};
  }
  return v2;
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

std::optional<std::vector<CgroupMount>> ReadCgroupMounts(const std::string& path,
                                                         std::string& error) {
  // Fields: id parent major:minor root mount-point options [optional fields...] - type source
  // super-options.
  std::vector<CgroupMount> mounts;
  const auto take = [&mounts](std::string_view line) {
    const auto separator = line.find(" - ");
    if (separator == std::string_view::npos) return;
    const auto after = Words(line.substr(separator + 3));
    if (after.empty() || (after[0] != "cgroup" && after[0] != "cgroup2")) return;
    const auto before = Words(line.substr(0, separator));
    if (before.size() < 5) return;
    mounts.push_back({after[0] == "cgroup", after.size() >= 3 ? std::string(after[2]) : "",
                      Unescape(before[3]), Unescape(before[4])});
  };
  if (!ReadLines(path, kMaxTableSize, take, error)) return std::nullopt;
  return mounts;
}

ControllerLevels CgroupLevels(const std::string& root, std::string_view groups,
                              const std::vector<CgroupMount>& mounts, std::string_view controller) {
  const auto group = GroupOf(groups, controller);
  if (!group) return {};
  ControllerLevels levels{group->v1, {}};
  const auto names = NamesAlong(group->path);
  if (!names) return levels;
  for (const CgroupMount* mount : MountsOf(mounts, group->v1, controller)) {
    // Only the part of the path below the mounted root is visible under the mount point.
    const auto mounted = NamesAlong(mount->root);
    if (!mounted || names->size() < mounted->size() ||
        !std::equal(mounted->begin(), mounted->end(), names->begin()))
      continue;
    levels.directories.push_back(JoinPath(root, mount->point));
    for (auto name = names->begin() + static_cast<std::ptrdiff_t>(mounted->size());
         name != names->end(); ++name)
      levels.directories.push_back(JoinPath(levels.directories.back(), *name));
    break;
  }
  return levels;
}

} // namespace sys
