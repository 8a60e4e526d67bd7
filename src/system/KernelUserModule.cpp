#include "system/KernelUserModule.h"

#include "system/CgroupLevels.h"
#include "system/CounterText.h"
#include "system/Diagnostics.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <unistd.h>
#include <utility>

namespace sys {

namespace {

// Byte counts near 2^63 times 100 need more than 64 bits.
__extension__ typedef unsigned __int128 Wide;

// /proc/meminfo and memory.stat run to one or two kilobytes; what lies beyond this is not read.
constexpr std::size_t kBufferSize = 8192;

// The process's groups run to a line per hierarchy; a text this long is no such file.
constexpr std::size_t kMaxGroupsSize = 1 << 20;

Count Minus(Count a, Count b) {
  return a > b ? a - b : 0;
}

std::uint16_t Percent(Count free, Count total) {
  if (total == 0) return 0;
  if (free >= total) return 100;
  return static_cast<std::uint16_t>(static_cast<Wide>(free) * 100 / total);
}

std::uint16_t Percent(const ResourceShare& share) {
  return Percent(share.free, share.limit);
}

// Whether a's share is below b's, compared exactly rather than by rounded percentages; a limit of
// 0 has nothing free.
bool Below(const ResourceShare& a, const ResourceShare& b) {
  if (a.limit == 0 || b.limit == 0) return Percent(a) < Percent(b);
  const Count aFree = std::min(a.free, a.limit), bFree = std::min(b.free, b.limit);
  return static_cast<Wide>(aFree) * b.limit < static_cast<Wide>(bFree) * a.limit;
}

Count KbToBytes(Count kb) {
  const Wide bytes = static_cast<Wide>(kb) * 1024;
  return bytes > std::numeric_limits<Count>::max() ? std::numeric_limits<Count>::max()
                                                   : static_cast<Count>(bytes);
}

// A machine-wide counter file's text; one that fails is opened again by its path once.
std::optional<std::string_view> ReadMachineFile(CounterFile& file, std::span<char> buffer) {
  std::optional<std::string_view> text;
  if (file.IsOpen() || file.Reopen()) text = file.Read(buffer);
  if (!text && file.Reopen()) text = file.Read(buffer);
  // The boxes keep their fixed texts; the user learns the real cause here, once.
  if (!text) ReportCause(file.Failure());
  return text;
}

// A count's file holds "max" or at most 20 digits. Read into a buffer this short, a sysctl file
// spares the kernel a page-sized buffer made and cleared on every read. A text that fills it is
// longer than any count.
constexpr std::size_t kCountSize = 32;

std::optional<Count> CountIn(std::optional<std::string_view> text) {
  if (!text || text->size() >= kCountSize) return std::nullopt;
  return ParseCount(*text);
}

// A machine-wide limit: a count above 0, or nothing, said with the file's path.
std::optional<Count> MachineLimit(CounterFile& file, std::span<char> buffer) {
  const auto text = ReadMachineFile(file, buffer.first(kCountSize));
  if (!text) return std::nullopt;
  const auto count = CountIn(text);
  if (count && *count != 0) return count;
  ReportCause(file.Path() + ": no count above 0 to read");
  return std::nullopt;
}

// The fourth field of loadavg is "running/existing"; the number after '/' counts every thread.
std::optional<Count> TaskCount(std::string_view loadavg) {
  const auto tasks = WordAt(loadavg, 3);
  const auto slash = tasks.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  return ParseCount(tasks.substr(slash + 1));
}

} // namespace

KernelUserModule::KernelUserModule(std::string root)
    : FRoot(std::move(root)), FMeminfo(JoinPath(FRoot, "proc/meminfo")),
      FLoadavg(JoinPath(FRoot, "proc/loadavg")),
      FThreadsMax(JoinPath(FRoot, "proc/sys/kernel/threads-max")),
      FPidMax(JoinPath(FRoot, "proc/sys/kernel/pid_max")),
      FGroups(JoinPath(FRoot, "proc/self/cgroup")) {
  FindLevels();
}

bool KernelUserModule::Reachable() {
  // Costs nothing while every counter file is open; one that was lost is looked for again.
  for (CounterFile* file : {&FMeminfo, &FLoadavg, &FThreadsMax, &FPidMax})
    if (!file->IsOpen() && !file->Reopen()) {
      ReportCause(file->Failure());
      return false;
    }
  return true;
}

bool KernelUserModule::Readable() {
  // The machine-wide counters and the process's groups are what the function cannot do without.
  // The calls note whether they could read them, so they are read here only until that works
  // and after it failed.
  char buffer[kBufferSize];
  if (!FMemoryRead) MachineMemory(buffer);
  if (!FTasksRead) MachineTasks(buffer);
  if (!FLevelsKnown) FindLevels();
  return FMemoryRead && FTasksRead && FLevelsKnown;
}

std::optional<std::uint16_t> KernelUserModule::Read(std::uint16_t kind) {
  const Parts parts = Fresh(kind != 2, kind != 1);
  if (kind == 1) return parts.Memory();
  if (kind == 2) return parts.Tasks();
  return parts.Scarcer();
}

KernelUserModule::Readings KernelUserModule::ReadAll() {
  const Parts parts = Fresh(true, true);
  return {parts.Scarcer(), parts.Memory(), parts.Tasks()};
}

std::optional<std::uint16_t> KernelUserModule::Parts::Memory() const {
  if (memory) return Percent(*memory);
  return std::nullopt;
}

std::optional<std::uint16_t> KernelUserModule::Parts::Tasks() const {
  if (tasks) return Percent(*tasks);
  return std::nullopt;
}

std::optional<std::uint16_t> KernelUserModule::Parts::Scarcer() const {
  if (memory && tasks) return std::min(Percent(*memory), Percent(*tasks));
  return std::nullopt;
}

KernelUserModule::Parts KernelUserModule::Fresh(bool memory, bool tasks) {
  char buffer[kBufferSize];
  // A process moved to another group is read there; the old group's files would read on.
  if (!FLevelsKnown || Moved(buffer)) FindLevels();
  FLevelFailed = false;
  auto parts = Reading(memory, tasks, buffer);
  // A cgroup file that stopped reading belongs to a cgroup that went away: the levels are
  // looked for again and the reading made once more.
  if (FLevelFailed) {
    FindLevels();
    parts = Reading(memory, tasks, buffer);
  }
  FSizes = {parts.memory, parts.tasks};
  return parts;
}

KernelUserModule::Parts KernelUserModule::Reading(bool memory, bool tasks, Buffer buffer) {
  Parts parts;
  // Without the process's groups the limits are unknown: the machine's figures would pass for
  // the process's.
  if (!FLevelsKnown) return parts;
  if (memory) {
    parts.memory = MachineMemory(buffer);
    if (parts.memory) parts.memory = LimitMemory(*parts.memory, buffer);
  }
  if (tasks) {
    parts.tasks = MachineTasks(buffer);
    if (parts.tasks) parts.tasks = LimitTasks(*parts.tasks, buffer);
  }
  return parts;
}

std::optional<ResourceShare> KernelUserModule::MachineMemory(Buffer buffer) {
  std::optional<ResourceShare> share;
  if (const auto meminfo = ReadMachineFile(FMeminfo, buffer)) {
    const auto total = FieldOf(*meminfo, "MemTotal:");
    const auto available = FieldOf(*meminfo, "MemAvailable:");
    if (total && available && *total != 0) {
      share = ResourceShare{KbToBytes(*available), KbToBytes(*total), LimitScope::Host};
      FMemTotalKb = *total;
      FSwapTotalKb = FieldOf(*meminfo, "SwapTotal:").value_or(0);
    } else {
      ReportCause(FMeminfo.Path() + ": no MemTotal and MemAvailable to read");
    }
  }
  FMemoryRead = share.has_value();
  return share;
}

std::optional<ResourceShare> KernelUserModule::MachineTasks(Buffer buffer) {
  std::optional<ResourceShare> share;
  // Each file that fails says so itself, so all three are read.
  const auto threadsMax = MachineLimit(FThreadsMax, buffer);
  const auto pidMax = MachineLimit(FPidMax, buffer);
  const auto loadavg = ReadMachineFile(FLoadavg, buffer);
  const auto tasks = loadavg ? TaskCount(*loadavg) : std::nullopt;
  if (loadavg && !tasks) ReportCause(FLoadavg.Path() + ": no task count to read");
  if (threadsMax && pidMax && tasks) {
    // Thread ids come from the pid space, which never hands out pid_max itself.
    const Count limit = std::min(*threadsMax, *pidMax - 1);
    share = ResourceShare{Minus(limit, *tasks), limit, LimitScope::Host};
  }
  FTasksRead = share.has_value();
  return share;
}

ResourceShare KernelUserModule::LimitMemory(ResourceShare lowest, Buffer buffer) {
  for (MemoryLimit& level : FMemoryLimits) {
    // "max" stands for no limit: the level's usage is not read then.
    const auto limit = CgroupCount(level.max, buffer);
    if (!limit) continue;
    if (level.capped && *limit >= (Wide{FMemTotalKb} + (level.withSwap ? FSwapTotalKb : 0)) * 1024)
      continue;
    const auto current = CgroupCount(level.current, buffer);
    if (!current) continue;
    // Inactive page cache can be reclaimed before the limit bites, so it does not count as used.
    const auto stat = CgroupText(level.stat, buffer);
    const Count inactive = stat ? FieldOf(*stat, level.inactiveKey).value_or(0) : 0;
    const ResourceShare share{Minus(*limit, Minus(*current, inactive)), *limit, LimitScope::Cgroup};
    if (Below(share, lowest)) lowest = share;
  }
  return lowest;
}

ResourceShare KernelUserModule::LimitTasks(ResourceShare lowest, Buffer buffer) {
  for (TaskLimit& level : FTaskLimits) {
    const auto max = CgroupCount(level.max, buffer);
    if (!max) continue;
    if (const auto current = CgroupCount(level.current, buffer)) {
      const ResourceShare share{Minus(*max, *current), *max, LimitScope::Cgroup};
      if (Below(share, lowest)) lowest = share;
    }
  }
  return lowest;
}

std::optional<std::string_view> KernelUserModule::CgroupText(CounterFile& file, Buffer buffer) {
  if (!file.IsOpen()) return std::nullopt;
  const auto text = file.Read(buffer);
  if (!text) {
    file.Close();
    FLevelFailed = true;
  }
  return text;
}

std::optional<std::uint64_t> KernelUserModule::CgroupCount(CounterFile& file, Buffer buffer) {
  return CountIn(CgroupText(file, buffer.first(kCountSize)));
}

bool KernelUserModule::Moved(Buffer buffer) {
  // A kernel without cgroups has no such file, and nothing to follow.
  if (!FGroups.IsOpen()) return false;
  // One short read of a text of a few lines: cheap enough for every reading. A text that fills
  // the buffer may have been cut: FindLevels reads it whole.
  const auto text = FGroups.Read(buffer);
  return !text || text->size() == buffer.size() || *text != FGroupsText;
}

void KernelUserModule::FindLevels() {
  FMemoryLimits.clear();
  FTaskLimits.clear();
  FLevelsKnown = false;
  FGroupsText.clear();
  std::string error;
  const std::string groupsPath = FGroups.Path();
  const auto groups = ReadSmallFile(groupsPath, kMaxGroupsSize, &error);
  if (!groups) {
    FGroups.Close();
    // A kernel built without cgroups has no such file, and no limits.
    FLevelsKnown = ::access(groupsPath.c_str(), F_OK) != 0 && errno == ENOENT;
    if (!FLevelsKnown) ReportCause(error + "; the cgroup limits cannot be read");
    return;
  }
  if (!FGroups.IsOpen()) FGroups.Reopen();
  const auto mounts = ReadCgroupMounts(JoinPath(FRoot, "proc/self/mountinfo"), error);
  if (!mounts) {
    ReportCause(error + "; the cgroup limits cannot be read");
    return;
  }
  FGroupsText = *groups;
  FLevelsKnown = true;
  // Files a level lacks at the start (the root has no limits) are not looked for on each call.
  // One that is there but cannot be opened would drop its limit without a word.
  std::string unreadable;
  const auto usable = [&unreadable](const CounterFile& file) {
    if (!file.IsOpen() && !file.Missing() && unreadable.empty()) unreadable = file.Failure();
    return file.IsOpen();
  };
  const auto addMemory = [&](const std::string& directory, const char* max, const char* current,
                             std::string_view inactiveKey, bool capped, bool withSwap) {
    MemoryLimit limit{CounterFile(JoinPath(directory, max)),
                      CounterFile(JoinPath(directory, current)),
                      CounterFile(),
                      inactiveKey,
                      capped,
                      withSwap};
    if (!usable(limit.max) || !usable(limit.current)) return;
    limit.stat = CounterFile(JoinPath(directory, "memory.stat"));
    FMemoryLimits.push_back(std::move(limit));
  };
  const auto memory = CgroupLevels(FRoot, *groups, *mounts, "memory");
  for (const std::string& directory : memory.directories)
    if (memory.v1) {
      // A v1 group counts its children's cache in the "total_" figures.
      addMemory(directory, "memory.limit_in_bytes", "memory.usage_in_bytes", "total_inactive_file",
                true, false);
      addMemory(directory, "memory.memsw.limit_in_bytes", "memory.memsw.usage_in_bytes",
                "total_inactive_file", true, true);
    } else {
      addMemory(directory, "memory.max", "memory.current", "inactive_file", false, false);
    }
  // v1 and v2 name the task files alike.
  for (const std::string& directory : CgroupLevels(FRoot, *groups, *mounts, "pids").directories) {
    TaskLimit limit{CounterFile(JoinPath(directory, "pids.max")),
                    CounterFile(JoinPath(directory, "pids.current"))};
    if (!usable(limit.max)) continue;
    usable(limit.current);
    FTaskLimits.push_back(std::move(limit));
  }
  if (unreadable.empty()) return;
  FMemoryLimits.clear();
  FTaskLimits.clear();
  FLevelsKnown = false;
  ReportCause(unreadable + "; the cgroup limits cannot be read");
}

} // namespace sys
