#pragma once

#include <string>
#include <vector>

namespace sys {

// The directories of the process's cgroup v2 and of each parent up to the mount root, root
// first, as found under root ("/" or a test's tree) through proc/self/mountinfo and
// proc/self/cgroup; empty when there is no cgroup v2 hierarchy to consult.
std::vector<std::string> CgroupLevels(const std::string& root);

} // namespace sys
