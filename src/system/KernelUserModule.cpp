#include "system/KernelUserModule.h"

#include "system/CgroupLevels.h"
#include "system/CounterText.h"
#include "system/Diagnostics.h"

#include <algorithm>
#include <utility>

namespace sys {

namespace {

// Byte counts near 2^63 times 100 need more than 64 bits.
__extension__ typedef unsigned __int128 Wide;

// /proc/meminfo and memory.stat run to one or two kilobytes; what lies beyond this is not read.
constexpr std::size_t kBufferSize = 8192;

Count Minus(Count a, Count b) {
  return a > b ? a - b : 0;
}

std::uint16_t Percent(Count free, Count total) {
  if (total == 0) return 0;
  if (free >= total) return 100;
  return static_cast<std::uint16_t>(static_cast<Wide>(free) * 100 / total);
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

std::optional<Count> MachineCount(CounterFile& file, std::span<char> buffer) {
  return CountIn(ReadMachineFile(file, buffer.first(kCountSize)));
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
      FPidMax(JoinPath(FRoot, "proc/sys/kernel/pid_max")) {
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
  // The machine-wide counters are what the function cannot do without. The calls note whether
  // they could read them, so they are read here only until that works and after it failed.
  char buffer[kBufferSize];
  if (!FMemoryRead) MachineMemory(buffer);
  if (!FTasksRead) MachineTasks(buffer);
  return FMemoryRead && FTasksRead;
}

std::optional<std::uint16_t> KernelUserModule::Read(std::uint16_t kind) {
  const Parts parts = Fresh(kind != 2, kind != 1);
  if (kind == 1) return parts.memory;
  if (kind == 2) return parts.tasks;
  return parts.Scarcer();
}

KernelUserModule::Readings KernelUserModule::ReadAll() {
  const Parts parts = Fresh(true, true);
  return {parts.Scarcer(), parts.memory, parts.tasks};
}

std::optional<std::uint16_t> KernelUserModule::Parts::Scarcer() const {
  if (memory && tasks) return std::min(*memory, *tasks);
  return std::nullopt;
}

KernelUserModule::Parts KernelUserModule::Fresh(bool memory, bool tasks) {
  char buffer[kBufferSize];
  FLevelFailed = false;
  auto parts = Reading(memory, tasks, buffer);
  // A cgroup file that stopped reading belongs to a cgroup that went away, perhaps because the
  // process was moved: the levels are looked for again and the reading made once more.
  if (FLevelFailed) {
    FindLevels();
    parts = Reading(memory, tasks, buffer);
  }
  return parts;
}

KernelUserModule::Parts KernelUserModule::Reading(bool memory, bool tasks, Buffer buffer) {
  Parts parts;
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

std::optional<std::uint16_t> KernelUserModule::MachineMemory(Buffer buffer) {
  std::optional<std::uint16_t> percent;
  if (const auto meminfo = ReadMachineFile(FMeminfo, buffer)) {
    const auto total = FieldOf(*meminfo, "MemTotal:");
    const auto available = FieldOf(*meminfo, "MemAvailable:");
    if (total && available && *total != 0) {
      percent = Percent(*available, *total);
      FMemTotalKb = *total;
      FSwapTotalKb = FieldOf(*meminfo, "SwapTotal:").value_or(0);
    } else {
      ReportCause(FMeminfo.Path() + ": no MemTotal and MemAvailable to read");
    }
  }
  FMemoryRead = percent.has_value();
  return percent;
}

std::optional<std::uint16_t> KernelUserModule::MachineTasks(Buffer buffer) {
  std::optional<std::uint16_t> percent;
  const auto threadsMax = MachineCount(FThreadsMax, buffer);
  const auto pidMax = MachineCount(FPidMax, buffer);
  const auto loadavg = ReadMachineFile(FLoadavg, buffer);
  const auto tasks = loadavg ? TaskCount(*loadavg) : std::nullopt;
  if (threadsMax && pidMax && tasks && *threadsMax != 0 && *pidMax != 0) {
    // Thread ids come from the pid space, which never hands out pid_max itself.
    const Count limit = std::min(*threadsMax, *pidMax - 1);
    percent = Percent(Minus(limit, *tasks), limit);
  } else if (threadsMax && pidMax && loadavg) {
    ReportCause(FLoadavg.Path() + ", " + FThreadsMax.Path() + ", " + FPidMax.Path() +
                ": no task count and limit to read");
  }
  FTasksRead = percent.has_value();
  return percent;
}

std::uint16_t KernelUserModule::LimitMemory(std::uint16_t lowest, Buffer buffer) {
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
    lowest = std::min(lowest, Percent(Minus(*limit, Minus(*current, inactive)), *limit));
  }
  return lowest;
}

std::uint16_t KernelUserModule::LimitTasks(std::uint16_t lowest, Buffer buffer) {
  for (TaskLimit& level : FTaskLimits) {
    const auto max = CgroupCount(level.max, buffer);
    if (!max) continue;
    if (const auto current = CgroupCount(level.current, buffer))
      lowest = std::min(lowest, Percent(Minus(*max, *current), *max));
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

void KernelUserModule::FindLevels() {
  FMemoryLimits.clear();
  FTaskLimits.clear();
  // Files a level lacks at the start (the root has no limits) are not looked for on each call.
  const auto addMemory = [this](const std::string& directory, const char* max, const char* current,
                                std::string_view inactiveKey, bool capped, bool withSwap) {
    MemoryLimit limit{CounterFile(JoinPath(directory, max)),
                      CounterFile(JoinPath(directory, current)),
                      CounterFile(),
                      inactiveKey,
                      capped,
                      withSwap};
    if (!limit.max.IsOpen() || !limit.current.IsOpen()) return;
    limit.stat = CounterFile(JoinPath(directory, "memory.stat"));
    FMemoryLimits.push_back(std::move(limit));
  };
  const auto memory = CgroupLevels(FRoot, "memory");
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
  for (const std::string& directory : CgroupLevels(FRoot, "pids").directories) {
    TaskLimit limit{CounterFile(JoinPath(directory, "pids.max")),
                    CounterFile(JoinPath(directory, "pids.current"))};
    if (limit.max.IsOpen()) FTaskLimits.push_back(std::move(limit));
  }
}

} // namespace sys
