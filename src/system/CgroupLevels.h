#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// A cgroup or cgroup2 mount of the process's mount table (proc/self/mountinfo).
struct CgroupMount {
  bool v1 = false;         // a v1 hierarchy ("cgroup"), not the v2 one ("cgroup2")
  std::string controllers; // a v1 mount's super options, where its controllers are listed
  std::string root, point; // the hierarchy's directory shown at the mount point, and the point
};

// The cgroup mounts of a mountinfo file, in its order, read a line at a time so that a table of
// any real size is read whole (a busy container host's runs to tens of megabytes); nothing, with
// error saying why, when the file cannot be read whole.
std::optional<std::vector<CgroupMount>> ReadCgroupMounts(const std::string& path,
                                                         std::string& error);

// Where a controller ("memory", "pids") keeps the process's group: the directories of the group
// and of each parent up to the mount root, root first, under root ("/" or a test's tree), from
// the process's groups (the text of proc/self/cgroup) and its cgroup mounts. A controller
// attached to a cgroup v1 hierarchy is looked for there, any other in the v2 hierarchy; no
// directories when the hierarchy is not mounted where the process can see its group.
struct ControllerLevels {
  bool v1 = false; // the files are v1's (memory.limit_in_bytes), not v2's (memory.max)
  std::vector<std::string> directories;
};

ControllerLevels CgroupLevels(const std::string& root, std::string_view groups,
                              const std::vector<CgroupMount>& mounts, std::string_view controller);

} // namespace sys
