#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sys {

// Where a controller ("memory", "pids") keeps the process's group: the directories of the group
// and of each parent up to the mount root, root first, as found under root ("/" or a test's
// tree) through proc/self/mountinfo and proc/self/cgroup. A controller attached to a cgroup v1
// hierarchy is looked for there, any other in the v2 hierarchy; no directories when the
// hierarchy is not mounted where the process can see its group.
struct ControllerLevels {
  bool v1 = false; // the files are v1's (memory.limit_in_bytes), not v2's (memory.max)
  std::vector<std::string> directories;
};

ControllerLevels CgroupLevels(const std::string& root, std::string_view controller);

} // namespace sys
