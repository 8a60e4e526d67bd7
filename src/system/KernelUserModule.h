#pragma once

#include "system/CounterFile.h"
#include "system/ResidentUserModule.h"
#include "system/ResourceSizes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// USER.EXE as the kernel's counters see it: GetFreeSystemResources answers from /proc and the
// process's cgroup limits (v2, or v1's memory and pids controllers). The root directory stands for
// "/" so tests can use a fixture tree.
//
// The module is resident: what does not change (the open counter files, the cgroup directories)
// is found when it is made, and each call reads every counter it needs afresh; a look reads
// them once for its three kinds. The process's groups are read with them, so that a process
// moved to another group is read there from its next reading on.
class KernelUserModule : public ResidentUserModule {
public:
  explicit KernelUserModule(std::string root = "/");

  // The amounts behind the latest reading's memory and task shares.
  ResourceSizes Sizes() const override { return FSizes; }

protected:
  bool Reachable() override;
  bool Readable() override;
  std::optional<std::uint16_t> Read(std::uint16_t kind) override;
  Readings ReadAll() override;

private:
  // One memory limit of a cgroup level with its usage, and the statistics whose inactive page
  // cache the usage need not count; a v1 level has a second, of memory and swap together.
  struct MemoryLimit {
    CounterFile max, current, stat;
    std::string_view inactiveKey;
    // v1 writes "no limit" as a huge number: limits at or above what the machine has (its
    // memory, with swap for the second) are none. Without it every limit counts.
    bool capped = false, withSwap = false;
  };
  // The task limit of one cgroup level and its count.
  struct TaskLimit {
    CounterFile max, current;
  };
  using Buffer = std::span<char>;
  // The memory and task shares, each nothing when not asked for or when the machine-wide
  // counters or the process's groups cannot be read.
  struct Parts {
    std::optional<ResourceShare> memory, tasks;
    std::optional<std::uint16_t> Memory() const;
    std::optional<std::uint16_t> Tasks() const;
    // The system reading: the scarcer of the two, nothing unless both were read.
    std::optional<std::uint16_t> Scarcer() const;
  };

  // The parts asked for, read afresh, the cgroup levels looked for again if one went away.
  Parts Fresh(bool memory, bool tasks);
  Parts Reading(bool memory, bool tasks, Buffer buffer);
  // The machine's own figures; each remembers whether it could be read, for Lookup.
  std::optional<ResourceShare> MachineMemory(Buffer buffer);
  std::optional<ResourceShare> MachineTasks(Buffer buffer);
  // The machine's share, or a cgroup level's where that is lower.
  ResourceShare LimitMemory(ResourceShare lowest, Buffer buffer);
  ResourceShare LimitTasks(ResourceShare lowest, Buffer buffer);
  // A cgroup file's text; a file that fails to read is given up and noted, so that the call
  // looks for the levels again. Files given up or never found give nothing.
  std::optional<std::string_view> CgroupText(CounterFile& file, Buffer buffer);
  std::optional<std::uint64_t> CgroupCount(CounterFile& file, Buffer buffer);
  // Whether the process's groups differ from those its levels were found for.
  bool Moved(Buffer buffer);
  // Finds the levels from the process's groups and mount table; when either cannot be read,
  // says why and leaves the levels unknown, which fails the readings until they are found.
  void FindLevels();

  std::string FRoot;
  CounterFile FMeminfo, FLoadavg, FThreadsMax, FPidMax;
  // proc/self/cgroup, read on each reading, and its text when the levels were found.
  CounterFile FGroups;
  std::string FGroupsText;
  bool FLevelsKnown = false;
  std::vector<MemoryLimit> FMemoryLimits;
  std::vector<TaskLimit> FTaskLimits;
  // The machine's memory and swap in kB, as last read.
  std::uint64_t FMemTotalKb = 0, FSwapTotalKb = 0;
  bool FMemoryRead = false, FTasksRead = false;
  bool FLevelFailed = false;
  ResourceSizes FSizes;
};

} // namespace sys
