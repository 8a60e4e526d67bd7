#pragma once

#include "system/CounterFile.h"
#include "system/ResidentUserModule.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// USER.EXE as the kernel's counters see it: GetFreeSystemResources answers from /proc and the
// process's cgroup v2 limits. The root directory stands for "/" so tests can use a fixture tree.
//
// The module is resident: what does not change (the open counter files, the cgroup directories)
// is found when it is made, and each call reads every counter it needs afresh; a look reads
// them once for its three kinds.
class KernelUserModule : public ResidentUserModule {
public:
  explicit KernelUserModule(std::string root = "/");

protected:
  bool Reachable() override;
  bool Readable() override;
  std::optional<std::uint16_t> Read(std::uint16_t kind) override;
  Readings ReadAll() override;

private:
  // The limit and usage files of one cgroup level; those the level does not have stay closed.
  struct Level {
    CounterFile memoryMax, memoryCurrent, memoryStat, pidsMax, pidsCurrent;
  };
  using Buffer = std::span<char>;
  // The memory and task percentages, each nothing when not asked for or when the machine-wide
  // counters cannot be read.
  struct Parts {
    std::optional<std::uint16_t> memory, tasks;
    // The system reading: the scarcer of the two, nothing unless both were read.
    std::optional<std::uint16_t> Scarcer() const;
  };

  // The parts asked for, read afresh, the cgroup levels looked for again if one went away.
  Parts Fresh(bool memory, bool tasks);
  Parts Reading(bool memory, bool tasks, Buffer buffer);
  // The machine's own figures; each remembers whether it could be read, for Lookup.
  std::optional<std::uint16_t> MachineMemory(Buffer buffer);
  std::optional<std::uint16_t> MachineTasks(Buffer buffer);
  // The machine's figure lowered by each cgroup level's limit.
  std::uint16_t LimitMemory(std::uint16_t lowest, Buffer buffer);
  std::uint16_t LimitTasks(std::uint16_t lowest, Buffer buffer);
  // A cgroup file's text; a file that fails to read is given up and noted, so that the call
  // looks for the levels again. Files given up or never found give nothing.
  std::optional<std::string_view> CgroupText(CounterFile& file, Buffer buffer);
  std::optional<std::uint64_t> CgroupCount(CounterFile& file, Buffer buffer);
  void FindLevels();

  std::string FRoot;
  CounterFile FMeminfo, FLoadavg, FThreadsMax, FPidMax;
  std::vector<Level> FLevels;
  bool FMemoryRead = false, FTasksRead = false;
  bool FLevelFailed = false;
};

} // namespace sys
