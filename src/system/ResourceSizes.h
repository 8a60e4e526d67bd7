#pragma once

#include <cstdint>
#include <optional>

namespace sys {

// What sets a limit: the machine itself, or a cgroup level of the process that is lower.
enum class LimitScope { Host, Cgroup };

// The amounts behind one percentage: what is free of the limit that gave the lowest share.
struct ResourceShare {
  std::uint64_t free = 0, limit = 0;
  LimitScope scope = LimitScope::Host;
  bool operator==(const ResourceShare&) const = default;
};

// The amounts behind the GDI and USER readings: memory in bytes, task slots in tasks. A source
// that knows only percentages (a readings file) gives none.
struct ResourceSizes {
  std::optional<ResourceShare> memory, tasks;
  bool operator==(const ResourceSizes&) const = default;
};

} // namespace sys
