/*
 * Tests KernelUserModule, which turns a proc and sys tree under a given root into percentages of
 * free memory and free task slots. It takes the lowest of the machine's figures and of any cgroup
 * v2 or v1 limit on the process's levels. The KernelTree fixture writes a healthy tree into a
 * TempDir. Each test changes files, rebuilds the module with Restart where the cgroup layout
 * changes, and reads kinds 1 (memory), 2 (tasks) and 0 (the lower of the two) through Load, Lookup
 * and Call. Further tests cover how failures stop Load or Lookup, which cause lines are told,
 * which values stay after a counter is lost, and what a look leaves in Sizes().
 */
#include "system/KernelUserModule.h"
#include "system/Diagnostics.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using sys::KernelUserModule;

namespace {

// The address Lookup must give for GetFreeSystemResources, and the one each Call passes.
constexpr std::uint32_t kAddress = KernelUserModule::kGetFreeSystemResources;

// A meminfo text with MemTotal and MemAvailable set by the caller. The MemFree and swap lines are
// fixed, and the 2097148 kB of swap is what the v1 memory-and-swap cases add to the memory.
std::string Meminfo(const std::string& total, const std::string& available) {
  return "MemTotal:       " + total +
         " kB\nMemFree:          12345 kB\nMemAvailable:   " + available +
         " kB\nSwapTotal:      2097148 kB\nSwapFree:       2097148 kB\n";
}

// A loadavg line whose fourth field has a slash. Only the figure after the slash is set, and it is
// the task count the module reads.
std::string Loadavg(const std::string& tasks) {
  return "0.52 0.58 0.59 3/" + tasks + " 12345\n";
}

// A mount table as a systemd host shows it: cgroup v1 controllers next to the v2 hierarchy.
const char* const kMountinfo =
    "22 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw\n"
    "31 22 0:28 / /sys/fs/cgroup/cpu,cpuacct rw,nosuid shared:10 - cgroup cgroup rw,cpu,cpuacct\n"
    "35 22 0:30 / /sys/fs/cgroup rw,nosuid,nodev,noexec,relatime shared:9 master:2 - cgroup2 "
    "cgroup2 rw,nsdelegate\n";

// The process's groups: a v1 cpu line that points elsewhere, a named systemd line, and the v2
// "0::" line that puts the process at user.slice/app.scope below the cgroup2 mount.
const char* const kCgroup = "4:cpu,cpuacct:/elsewhere\n1:name=systemd:/user.slice/app.scope\n"
                            "0::/user.slice/app.scope\n";

// A healthy machine: 90 % memory available, 60 % task slots free, no cgroup limits yet.
class KernelTree : public testing::Test {
protected:
  // The tree is written before the module is built. Tests that change the cgroup files call
  // Restart for the same reason.
  void SetUp() override {
    WriteHealthyTree();
    Module = KernelUserModule(Temp.Path());
  }

  // 900000 of 1000000 kB available gives 90. The slots are the lower of threads-max and pid_max
  // less one, here 1000, so 400 tasks leave 600 free, which gives 60.
  void WriteHealthyTree() {
    Temp.Write("proc/meminfo", Meminfo("1000000", "900000"));
    Temp.Write("proc/loadavg", Loadavg("400"));
    Temp.Write("proc/sys/kernel/threads-max", "1000\n");
    Temp.Write("proc/sys/kernel/pid_max", "32768\n");
    Temp.Write("proc/self/mountinfo", kMountinfo);
    Temp.Write("proc/self/cgroup", kCgroup);
  }

  // The program starts again: the module finds its counter files and cgroup levels anew.
  void Restart() { Module = KernelUserModule(Temp.Path()); }

  // One reading of a kind through a module loaded and looked up as the probe does it.
  std::uint16_t Read(std::uint16_t kind) {
    // Each reading goes through Load and Lookup first, so a source that stops them shows up here
    // as a failed expectation.
    EXPECT_EQ(Module.Load("user.exe"), KernelUserModule::kUserHandle);
    EXPECT_EQ(Module.Lookup(KernelUserModule::kUserHandle, "GetFreeSystemResources"), kAddress);
    return Module.Call(kAddress, kind);
  }

  void ExpectReadings(std::uint16_t memory, std::uint16_t tasks) {
    EXPECT_EQ(Read(1), memory);
    EXPECT_EQ(Read(2), tasks);
    // Kind 0 is checked against the lower of kinds 1 and 2, which the fixed files here keep still
    // between the calls.
    EXPECT_EQ(Read(0), std::min(memory, tasks));
  }

  TempDir Temp;
  KernelUserModule Module;
};

TEST_F(KernelTree, MachineWideCountersGivePercentRoundedDown) {
  struct Case {
    const char* total;
    const char* available;
    const char* tasks;
    const char* threadsMax;
    const char* pidMax;
    std::uint16_t memory;
    std::uint16_t tasksFree;
  };
  // 2 of 3 kB is 66.7 %, rounded down to 66. A pid_max of 11 leaves 10 slots, so 5 tasks leave 50.
  // MemAvailable above MemTotal is held at 100, and tasks above the slots give 0. In the last case
  // 10000000000 of 40000000000 is 25, and 4194303 slots less 1000000 tasks leave 76.16 %, so 76.
  const Case cases[] = {
      {"1000000", "900000", "400", "1000", "32768", 90, 60},
      {"3", "2", "1", "3", "32768", 66, 66},
      // pid_max itself is never handed out: 10 slots, not 11.
      {"1000", "1000", "5", "100000", "11", 100, 50},
      {"1000", "1500", "2000", "1000", "32768", 100, 0},
      {"1000", "0", "0", "1000", "32768", 0, 100},
      // Beyond 32 bits.
      {"40000000000", "10000000000", "1000000", "4000000000", "4194304", 25, 76},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.total) + " " + c.available + " " + c.tasks);
    // Only the machine counters change here, and the cgroup tree has no limit files, so no Restart
    // is needed.
    Temp.Write("proc/meminfo", Meminfo(c.total, c.available));
    Temp.Write("proc/loadavg", Loadavg(c.tasks));
    Temp.Write("proc/sys/kernel/threads-max", c.threadsMax);
    Temp.Write("proc/sys/kernel/pid_max", c.pidMax);
    ExpectReadings(c.memory, c.tasksFree);
  }
}

// One cgroup level's files; nullptr leaves a file out.
struct Files {
  // A null field leaves that file out; an empty string writes an empty file.
  const char* max = nullptr;
  const char* current = nullptr;
  const char* stat = nullptr;
};

// The v2 mount point and the two levels below it that kCgroup's "0::" line names, root first.
const char* const kLevels[] = {"sys/fs/cgroup", "sys/fs/cgroup/user.slice",
                               "sys/fs/cgroup/user.slice/app.scope"};

TEST_F(KernelTree, CgroupMemoryLimitsTakeTheLowestLevel) {
  struct Case {
    const char* name;
    Files root, parent, child;
    std::uint16_t memory;
  };
  // Used memory is memory.current less inactive_file from memory.stat. For the child, 800 less 300
  // is 500 used of 1000, so 50. Inactive above current counts as nothing used, which leaves the
  // machine's 90. 1200 less 100 is over the limit, so 0. A level without memory.current has no
  // limit, and one without memory.stat has nothing subtracted (800 of 1000, so 20). The last two
  // cases check byte counts past 32 bits and near 2^63.
  const Case cases[] = {
      {"no limits", {"max", "10"}, {"max", "10"}, {"max", "10", "inactive_file 0\n"}, 90},
      {"inactive file cache is not used",
       {},
       {"max", "900"},
       {"1000", "800", "active_file 700\ninactive_file 300\nanon 400\n"},
       50},
      {"parent tighter than child", {}, {"1000", "900", ""}, {"2000", "500", ""}, 10},
      {"child tighter than parent", {}, {"4000", "1000", ""}, {"1000", "700", ""}, 30},
      {"mount root counts", {"1000", "800", ""}, {}, {"4000", "1000", ""}, 20},
      {"inactive above current", {}, {}, {"1000", "800", "inactive_file 900\n"}, 90},
      {"over the limit", {}, {}, {"1000", "1200", "inactive_file 100\n"}, 0},
      {"no memory.current", {}, {}, {"1000", nullptr, ""}, 90},
      {"no memory.stat", {}, {}, {"1000", "800", nullptr}, 20},
      {"bytes beyond 32 bits", {}, {}, {"8589934592", "6442450944", ""}, 25},
      {"bytes near 2^63", {}, {}, {"9223372036854771712", "4611686018427385856", ""}, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty cgroup tree, and Restart lets the new module find the levels
    // just written.
    std::filesystem::remove_all(Temp.Path() / "sys");
    const Files* levels[] = {&c.root, &c.parent, &c.child};
    for (int i = 0; i < 3; ++i) {
      if (levels[i]->max) Temp.Write(std::string(kLevels[i]) + "/memory.max", levels[i]->max);
      if (levels[i]->current)
        Temp.Write(std::string(kLevels[i]) + "/memory.current", levels[i]->current);
      if (levels[i]->stat) Temp.Write(std::string(kLevels[i]) + "/memory.stat", levels[i]->stat);
    }
    Restart();
    ExpectReadings(c.memory, 60);
  }
}

TEST_F(KernelTree, CgroupPidLimitsTakeTheLowestLevel) {
  struct Case {
    const char* name;
    Files root, parent, child; // max and current only
    std::uint16_t tasks;
  };
  // Free slots are pids.max less pids.current. 100 and 75 leave 25. A parent at 9 of 10 leaves 10
  // and wins over the child. The mount root at 95 of 100 leaves 5. Over the limit and a zero limit
  // both give 0. A level without pids.current has no limit.
  const Case cases[] = {
      {"no limits", {"max", "10"}, {"max", "10"}, {"max", "10"}, 60},
      {"child limit", {}, {"max", "75"}, {"100", "75"}, 25},
      {"parent tighter than child", {}, {"10", "9"}, {"100", "75"}, 10},
      {"mount root counts", {"100", "95"}, {}, {}, 5},
      {"no pids.current", {}, {}, {"100", nullptr}, 60},
      {"over the limit", {}, {}, {"100", "150"}, 0},
      {"zero limit", {}, {}, {"0", "0"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Temp.Path() / "sys");
    const Files* levels[] = {&c.root, &c.parent, &c.child};
    for (int i = 0; i < 3; ++i) {
      if (levels[i]->max) Temp.Write(std::string(kLevels[i]) + "/pids.max", levels[i]->max);
      if (levels[i]->current)
        Temp.Write(std::string(kLevels[i]) + "/pids.current", levels[i]->current);
    }
    Restart();
    ExpectReadings(90, c.tasks);
  }
}

TEST_F(KernelTree, CgroupDirectoryComesFromMountinfoAndSelfCgroup) {
  // A busy container host's table: far past 4 MiB of overlay mounts before the cgroup ones.
  std::string busy;
  // 25000 overlay lines, each with a 64-letter directory name, push the cgroup2 line past 4 MiB
  // into the table, so the module has to read that far to find it.
  for (int i = 0; i < 25000; ++i)
    busy += std::to_string(100 + i) + " 22 0:50 / /var/lib/containers/storage/overlay/" +
            std::string(64, static_cast<char>('a' + i % 26)) +
            "/merged rw,relatime shared:60 - overlay overlay rw,lowerdir=/l/" + std::to_string(i) +
            "\n";
  struct Case {
    const char* name;
    std::string mountinfo;
    const char* cgroup;
    const char* limitedDir; // where a 30 % memory limit is placed
    std::uint16_t memory;
    bool v1 = false; // the limit in v1's files
  };
  // A limit of 700 used of 1000 gives 30 when the module finds it in limitedDir; 90 means it was
  // rightly not taken as the group's. The mount's root is removed from the front of the group path
  // by whole components, so /docker/abcd is not under /docker/abc. Dots and doubled slashes are
  // resolved first. \040 in a mount point stands for a space, as limitedDir shows. For v1, the
  // mount's options must name the controller itself; name=memory does not count.
  const Case cases[] = {
      {"escaped mount point",
       "35 22 0:30 / /sys/fs/my\\040cgroup rw shared:9 - cgroup2 cgroup2 rw\n", "0::/app\n",
       "sys/fs/my cgroup/app", 30},
      {"mount point ending in an escape",
       "35 22 0:30 / /sys/fs/cgroup\\040 rw shared:9 - cgroup2 cgroup2 rw\n", "0::/app\n",
       "sys/fs/cgroup /app", 30},
      {"container namespace root", "35 22 0:30 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n",
       "0::/\n", "sys/fs/cgroup", 30},
      {"mounted below the hierarchy root",
       "35 22 0:30 /docker/abc /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n", "0::/docker/abc/app\n",
       "sys/fs/cgroup/app", 30},
      {"cgroup outside the mounted part",
       "35 22 0:30 /docker/abc /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n", "0::/other\n",
       "sys/fs/cgroup", 90},
      {"cgroup beside the mounted part with a longer name",
       "35 22 0:30 /docker/abc /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n", "0::/docker/abcd/app\n",
       "sys/fs/cgroup", 90},
      {"dots and doubled slashes in the cgroup path",
       "35 22 0:30 /docker/abc /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n",
       "0::/docker/./abc//x/../app\n", "sys/fs/cgroup/app", 30},
      {"memory on v1: the v2 names are not its",
       "31 22 0:28 / /sys/fs/cgroup rw - cgroup cgroup rw,memory\n", "4:memory:/\n0::/\n",
       "sys/fs/cgroup", 90},
      {"no v2 line in self cgroup", kMountinfo, "4:memory:/\n", "sys/fs/cgroup", 90},
      {"cgroup mounts after a table of 5 MiB",
       busy + "35 22 0:30 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n", "0::/app\n",
       "sys/fs/cgroup/app", 30},
      // Controllers mounted as v1 hierarchies.
      {"v1 only, controllers mounted together",
       "31 22 0:28 / /sys/fs/cgroup/cpu,memory rw - cgroup cgroup rw,cpu,memory\n",
       "3:cpu,memory:/app\n", "sys/fs/cgroup/cpu,memory/app", 30, true},
      {"v1 mounted below the hierarchy root",
       "31 22 0:28 /docker/abc /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n",
       "4:memory:/docker/abc/app\n0::/\n", "sys/fs/cgroup/memory/app", 30, true},
      {"a mount that does not show the group, then one that does",
       "31 22 0:28 /other /mnt/memory rw - cgroup cgroup rw,memory\n"
       "32 22 0:28 / /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n",
       "4:memory:/app\n", "sys/fs/cgroup/memory/app", 30, true},
      {"controller named only as part of another option",
       "31 22 0:28 / /sys/fs/cgroup/memory rw - cgroup cgroup rw,name=memory\n",
       "4:name=memory:/app\n", "sys/fs/cgroup/memory/app", 90, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Temp.Path() / "sys");
    Temp.Write("proc/self/mountinfo", c.mountinfo);
    Temp.Write("proc/self/cgroup", c.cgroup);
    // The limit goes under the v2 or the v1 file names, as the case says; the other set of names
    // is never written.
    Temp.Write(std::string(c.limitedDir) + (c.v1 ? "/memory.limit_in_bytes" : "/memory.max"),
               "1000");
    Temp.Write(std::string(c.limitedDir) + (c.v1 ? "/memory.usage_in_bytes" : "/memory.current"),
               "700");
    Restart();
    ExpectReadings(c.memory, 60);
  }
}

// A hybrid host: the memory and pids controllers on v1 hierarchies of their own, and a v2
// hierarchy with no controllers in it.
const char* const kV1Mountinfo =
    "22 1 259:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
    "31 22 0:28 / /sys/fs/cgroup/memory rw,nosuid shared:10 - cgroup cgroup rw,memory\n"
    "32 22 0:29 / /sys/fs/cgroup/pids rw,nosuid shared:11 - cgroup cgroup rw,pids\n"
    "33 22 0:30 / /sys/fs/cgroup/unified rw,nosuid shared:9 - cgroup2 cgroup2 rw\n";
// Every line puts the process in box/app, so the levels box and box/app are read under each v1
// mount.
const char* const kV1Cgroup = "5:pids:/box/app\n4:memory:/box/app\n1:name=systemd:/box/app\n"
                              "0::/box/app\n";

// Files by name in the v1 groups; "parent" and "child" are box and box/app.
struct V1Files {
  std::vector<std::pair<const char*, const char*>> parent, child;
};

// Clears the whole sys tree, then writes the named files into box and box/app under the given
// mount.
void WriteV1Files(const TempDir& temp, const char* mount, const V1Files& files) {
  std::filesystem::remove_all(temp.Path() / "sys");
  for (const auto& [name, text] : files.parent)
    temp.Write(std::string(mount) + "/box/" + name, text);
  for (const auto& [name, text] : files.child)
    temp.Write(std::string(mount) + "/box/app/" + name, text);
}

// The fixture's machine has 1000000 kB of memory (1024000000 bytes) and 2097148 kB of swap.
TEST_F(KernelTree, CgroupV1MemoryLimitsTakeTheLowestLevel) {
  // The hybrid mounts and groups stay the same for every case; only the group files change.
  Temp.Write("proc/self/mountinfo", kV1Mountinfo);
  Temp.Write("proc/self/cgroup", kV1Cgroup);
  // Written wherever a group is to have no memory limit; the cases expect it to set none.
  const char* const unlimited = "9223372036854771712";
  struct Case {
    const char* name;
    V1Files files;
    std::uint16_t memory;
  };
  // 700 used less total_inactive_file 100 is 600 of 1000, so 40; inactive_file 50 would give 35. A
  // limit equal to the machine's 1024000000 bytes is no limit, but one byte under it is: 23999999
  // of 1023999999 free, so 2. With memory and swap, the lower share counts: 100 of 1200 gives 8
  // against 50. The machine's memory plus swap is 1024000000 + 2147479552 = 3171479552 bytes, so a
  // memsw limit of exactly that is no limit. A limit of 2000000000 with 1990000000 used leaves 0.5
  // %, so 0.
  const Case cases[] = {
      {"limited group, its children's inactive cache not used",
       {{},
        {{"memory.limit_in_bytes", "1000"},
         {"memory.usage_in_bytes", "700"},
         {"memory.stat", "inactive_file 50\ntotal_inactive_file 100\n"}}},
       40},
      {"unlimited group under a limited parent",
       {{{"memory.limit_in_bytes", "1000"}, {"memory.usage_in_bytes", "800"}},
        {{"memory.limit_in_bytes", unlimited}, {"memory.usage_in_bytes", "500"}}},
       20},
      {"the unlimited value",
       {{},
        {{"memory.limit_in_bytes", unlimited}, {"memory.usage_in_bytes", "4611686018427385856"}}},
       90},
      {"a limit at the machine's memory",
       {{}, {{"memory.limit_in_bytes", "1024000000"}, {"memory.usage_in_bytes", "1000000000"}}},
       90},
      {"a limit just below the machine's memory",
       {{}, {{"memory.limit_in_bytes", "1023999999"}, {"memory.usage_in_bytes", "1000000000"}}},
       2},
      {"memory and swap tighter",
       {{},
        {{"memory.limit_in_bytes", "1000"},
         {"memory.usage_in_bytes", "500"},
         {"memory.memsw.limit_in_bytes", "1200"},
         {"memory.memsw.usage_in_bytes", "1100"}}},
       8},
      {"memory and swap looser",
       {{},
        {{"memory.limit_in_bytes", "1000"},
         {"memory.usage_in_bytes", "500"},
         {"memory.memsw.limit_in_bytes", "4000"},
         {"memory.memsw.usage_in_bytes", "600"}}},
       50},
      {"memory and swap above the memory, within the swap",
       {{},
        {{"memory.memsw.limit_in_bytes", "2000000000"},
         {"memory.limit_in_bytes", unlimited},
         {"memory.usage_in_bytes", "1000"},
         {"memory.memsw.usage_in_bytes", "1990000000"}}},
       0},
      {"memory and swap at the memory and swap",
       {{},
        {{"memory.memsw.limit_in_bytes", "3171479552"},
         {"memory.limit_in_bytes", unlimited},
         {"memory.usage_in_bytes", "1000"},
         {"memory.memsw.usage_in_bytes", "3171000000"}}},
       90},
      // A v2 hierarchy without controllers has no limits; files there are not the group's.
      {"the v2 names in a v1 group", {{}, {{"memory.max", "1000"}, {"memory.current", "900"}}}, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteV1Files(Temp, "sys/fs/cgroup/memory", c.files);
    // Files that a v2 read of box/app would take as a 10 % limit; no expected value here is 10,
    // because the unified hierarchy has no controllers.
    Temp.Write("sys/fs/cgroup/unified/box/app/memory.max", "1000");
    Temp.Write("sys/fs/cgroup/unified/box/app/memory.current", "900");
    Restart();
    ExpectReadings(c.memory, 60);
  }
}

TEST_F(KernelTree, CgroupV1PidLimitsTakeTheLowestLevel) {
  Temp.Write("proc/self/mountinfo", kV1Mountinfo);
  Temp.Write("proc/self/cgroup", kV1Cgroup);
  struct Case {
    const char* name;
    V1Files files;
    std::uint16_t tasks;
  };
  // 100 and 75 leave 25; a parent at 9 of 10 leaves 10, below an unlimited child.
  const Case cases[] = {
      {"no limit", {{}, {{"pids.max", "max"}, {"pids.current", "75"}}}, 60},
      {"limited group", {{}, {{"pids.max", "100"}, {"pids.current", "75"}}}, 25},
      {"unlimited group under a limited parent",
       {{{"pids.max", "10"}, {"pids.current", "9"}}, {{"pids.max", "max"}, {"pids.current", "5"}}},
       10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteV1Files(Temp, "sys/fs/cgroup/pids", c.files);
    Restart();
    ExpectReadings(90, c.tasks);
  }
}

TEST_F(KernelTree, UnreadableSourceFailsLoadOrLookup) {
  struct Case {
    const char* name;
    std::function<void()> breakTree;
    bool loads;
  };
  // Returns a step that removes the file and puts whatever make builds at its path, such as a
  // FIFO, a directory or a link.
  const auto replaceWith = [this](const char* file, const std::function<void(const char*)>& make) {
    return [this, file, make] {
      Temp.Remove(file);
      make((Temp.Path() / file).c_str());
    };
  };
  // A missing or unopenable machine counter fails Load (loads false). A counter that opens but
  // reads wrong, or a mountinfo or self cgroup that cannot be read, lets Load succeed and makes
  // Lookup return 0.
  const std::vector<Case> cases = {
      {"no meminfo", [this] { Temp.Remove("proc/meminfo"); }, false},
      {"no loadavg", [this] { Temp.Remove("proc/loadavg"); }, false},
      {"no threads-max", [this] { Temp.Remove("proc/sys/kernel/threads-max"); }, false},
      {"no pid_max", [this] { Temp.Remove("proc/sys/kernel/pid_max"); }, false},
      // None of these may block or feed endless data.
      {"meminfo is a FIFO", replaceWith("proc/meminfo", [](const char* p) { mkfifo(p, 0600); }),
       false},
      {"meminfo is a directory",
       replaceWith("proc/meminfo", [](const char* p) { std::filesystem::create_directory(p); }),
       false},
      {"pid_max is an endless device",
       replaceWith("proc/sys/kernel/pid_max",
                   [](const char* p) { std::filesystem::create_symlink("/dev/zero", p); }),
       false},
      // Without the process's groups its limits are unknown: the machine's figures would pass
      // for its own.
      {"no mountinfo", [this] { Temp.Remove("proc/self/mountinfo"); }, true},
      {"mountinfo is a FIFO",
       replaceWith("proc/self/mountinfo", [](const char* p) { mkfifo(p, 0600); }), true},
      {"mountinfo past any real table",
       [this] { std::filesystem::resize_file(Temp.Path() / "proc/self/mountinfo", 1ull << 40); },
       true},
      {"self cgroup is a directory",
       replaceWith("proc/self/cgroup", [](const char* p) { std::filesystem::create_directory(p); }),
       true},
      {"no MemAvailable", [this] { Temp.Write("proc/meminfo", "MemTotal: 1000 kB\n"); }, true},
      {"no MemTotal", [this] { Temp.Write("proc/meminfo", "MemAvailable: 1000 kB\n"); }, true},
      {"MemTotal 0", [this] { Temp.Write("proc/meminfo", Meminfo("0", "0")); }, true},
      {"MemAvailable far beyond the start",
       [this] {
         // MemAvailable is present, but only after 20000 bytes of filler; the lookup is expected
         // to fail, as it does when MemAvailable is missing.
         Temp.Write("proc/meminfo",
                    "MemTotal: 1000 kB\n" + std::string(20000, 'x') + "\nMemAvailable: 900 kB\n");
       },
       true},
      {"binary meminfo", [this] { Temp.Write("proc/meminfo", std::string("\0\xff\n\0", 4)); },
       true},
      {"no slash in loadavg", [this] { Temp.Write("proc/loadavg", "0.52 0.58 0.59 400 12345\n"); },
       true},
      {"empty loadavg", [this] { Temp.Write("proc/loadavg", ""); }, true},
      {"threads-max 0", [this] { Temp.Write("proc/sys/kernel/threads-max", "0\n"); }, true},
      {"threads-max negative", [this] { Temp.Write("proc/sys/kernel/threads-max", "-5\n"); }, true},
      {"pid_max 0", [this] { Temp.Write("proc/sys/kernel/pid_max", "0\n"); }, true},
      {"pid_max not a number", [this] { Temp.Write("proc/sys/kernel/pid_max", "many\n"); }, true},
      {"pid_max beyond 64 bits",
       [this] { Temp.Write("proc/sys/kernel/pid_max", "99999999999999999999\n"); }, true},
      // A count is read with a short buffer; what is cut off must not leave a count behind.
      {"pid_max with words after its count",
       [this] { Temp.Write("proc/sys/kernel/pid_max", "32768" + std::string(40, ' ') + "x\n"); },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The last case may have left a FIFO, which writing would wait on.
    std::filesystem::remove_all(Temp.Path() / "proc");
    // Each case breaks one file of a freshly written healthy tree, and a new module is built on
    // it.
    WriteHealthyTree();
    c.breakTree();
    KernelUserModule module(Temp.Path());
    const auto handle = module.Load("user.exe");
    // A failed load shows as a handle below 32, and such cases stop there.
    if (!c.loads) {
      EXPECT_LT(handle, 32);
      continue;
    }
    EXPECT_EQ(handle, KernelUserModule::kUserHandle);
    EXPECT_EQ(module.Lookup(handle, "GetFreeSystemResources"), 0u);
  }
}

// The boxes say only that the probe failed; standard error says which file and why, once.
TEST_F(KernelTree, EachCauseOfAFailureIsToldOnceWithThePath) {
  std::vector<std::string> lines;
  sys::SetCauseSink([&](const std::string& line) { lines.push_back(line); });
  const std::string meminfo = (Temp.Path() / "proc/meminfo").string();
  Temp.Remove("proc/meminfo");
  // Restart after the removal, so the module's first Load already meets the missing file.
  Restart();
  // Three failed loads give one line.
  for (int i = 0; i < 3; ++i)
    EXPECT_LT(Module.Load("user.exe"), 32);
  // A FIFO at the same path is a new cause, so it is told.
  ASSERT_EQ(::mkfifo((Temp.Path() / "proc/meminfo").c_str(), 0600), 0);
  EXPECT_LT(Module.Load("user.exe"), 32);
  Temp.Remove("proc/meminfo");
  // With MemTotal alone, Load succeeds and each of three lookups fails for the same cause, which
  // is told once.
  Temp.Write("proc/meminfo", "MemTotal: 1000 kB\n");
  const auto handle = Module.Load("user.exe");
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Module.Lookup(handle, "GetFreeSystemResources"), 0u);
  sys::SetCauseSink(nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{meminfo + ": No such file or directory",
                                             meminfo + ": not a regular file",
                                             meminfo + ": no MemTotal and MemAvailable to read"}));
}

// Every failure of the source names its file and what is wrong with it: the line a user reads on
// standard error, and a printed reading shows instead of the readings.
TEST_F(KernelTree, EveryFailureNamesItsCause) {
  struct Case {
    const char* name;
    const char* file;
    std::function<void()> breakTree;
    std::string cause; // after the file's path
  };
  // Each cause is the exact text, after the path, that one failed lookup tells. Failures of the
  // cgroup files end by saying that the cgroup limits cannot be read.
  const std::vector<Case> cases = {
      {"threads-max not a number", "proc/sys/kernel/threads-max",
       [this] { Temp.Write("proc/sys/kernel/threads-max", "many\n"); },
       ": no count above 0 to read"},
      {"threads-max 0", "proc/sys/kernel/threads-max",
       [this] { Temp.Write("proc/sys/kernel/threads-max", "0\n"); }, ": no count above 0 to read"},
      {"pid_max cut off", "proc/sys/kernel/pid_max",
       [this] { Temp.Write("proc/sys/kernel/pid_max", "32768" + std::string(40, ' ') + "x\n"); },
       ": no count above 0 to read"},
      {"no task count", "proc/loadavg",
       [this] { Temp.Write("proc/loadavg", "0.52 0.58 0.59 400 12345\n"); },
       ": no task count to read"},
      {"no mountinfo", "proc/self/mountinfo", [this] { Temp.Remove("proc/self/mountinfo"); },
       ": No such file or directory; the cgroup limits cannot be read"},
      {"mountinfo past any real table", "proc/self/mountinfo",
       [this] { std::filesystem::resize_file(Temp.Path() / "proc/self/mountinfo", 1ull << 40); },
       ": longer than 262144 KiB; the cgroup limits cannot be read"},
      // A limit's file that is there but cannot be opened; a missing one is no limit.
      {"memory.max not a file", "sys/fs/cgroup/user.slice/memory.max",
       [this] {
         // memory.current is written so that user.slice has a limit to read, while memory.max
         // beside it is a directory.
         Temp.Write("sys/fs/cgroup/user.slice/memory.current", "10");
         std::filesystem::create_directories(Temp.Path() / "sys/fs/cgroup/user.slice/memory.max");
       },
       ": not a regular file; the cgroup limits cannot be read"},
      {"pids.current not a file", "sys/fs/cgroup/user.slice/app.scope/pids.current",
       [this] {
         Temp.Write("sys/fs/cgroup/user.slice/app.scope/pids.max", "10");
         std::filesystem::create_directories(Temp.Path() /
                                             "sys/fs/cgroup/user.slice/app.scope/pids.current");
       },
       ": not a regular file; the cgroup limits cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines;
    sys::SetCauseSink([&](const std::string& line) { lines.push_back(line); });
    // Both trees are cleared first, so a directory or a removed file left by one case cannot reach
    // the next.
    std::filesystem::remove_all(Temp.Path() / "proc");
    std::filesystem::remove_all(Temp.Path() / "sys");
    WriteHealthyTree();
    c.breakTree();
    KernelUserModule module(Temp.Path());
    const auto handle = module.Load("user.exe");
    EXPECT_EQ(module.Lookup(handle, "GetFreeSystemResources"), 0u);
    sys::SetCauseSink(nullptr);
    // Exactly one line, naming the broken file under the temporary root.
    EXPECT_EQ(lines, std::vector<std::string>{(Temp.Path() / c.file).string() + c.cause});
  }
}

// A kernel built without cgroups has no proc/self/cgroup, and no limits to read.
TEST_F(KernelTree, NoCgroupsInTheKernelReadsTheMachine) {
  Temp.Remove("proc/self/cgroup");
  Temp.Remove("proc/self/mountinfo");
  // These would give 10 % if read; the expected 90 shows that no cgroup directory is guessed
  // without the proc/self files.
  Temp.Write("sys/fs/cgroup/memory.max", "1000");
  Temp.Write("sys/fs/cgroup/memory.current", "900");
  Restart();
  ExpectReadings(90, 60);
}

// The process moved to another group (echo PID > cgroup.procs), the old group still there: the
// next reading is the new group's, and so are the sizes behind it.
TEST_F(KernelTree, AProcessMovedToAnotherGroupIsReadThere) {
  using Scope = sys::LimitScope;
  struct Case {
    const char* name;
    const char* mountinfo;
    const char* before;
    const char* after;
    std::uint16_t memoryBefore, tasksBefore, memoryAfter, tasksAfter;
    Scope scopeAfter;
  };
  // Groups a (no limits) and b (memory 30 % free, tasks 25 % free) under each hierarchy.
  const Case cases[] = {
      {"v2, into a limited group", kMountinfo, "0::/a\n", "0::/b\n", 90, 60, 30, 25, Scope::Cgroup},
      {"v2, out of a limited group", kMountinfo, "0::/b\n", "0::/a\n", 30, 25, 90, 60, Scope::Host},
      {"v1, into a limited group", kV1Mountinfo, "5:pids:/a\n4:memory:/a\n0::/\n",
       "5:pids:/b\n4:memory:/b\n0::/\n", 90, 60, 30, 25, Scope::Cgroup},
      {"v1, memory moved alone", kV1Mountinfo, "5:pids:/a\n4:memory:/a\n0::/\n",
       "5:pids:/a\n4:memory:/b\n0::/\n", 90, 60, 30, 60, Scope::Cgroup},
      {"v2, to a group with no limits", kMountinfo, "0::/b\n", "0::/../elsewhere\n", 30, 25, 90, 60,
       Scope::Host},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Temp.Path() / "sys");
    // Groups a and b are written under every hierarchy, with both v2 and v1 file names, so one
    // layout serves every mountinfo. Group a is unlimited (90 and 60); group b has 300 of 1000
    // bytes free (30) and 1 of 4 slots free (25).
    for (const char* hierarchy : {"sys/fs/cgroup", "sys/fs/cgroup/memory", "sys/fs/cgroup/pids"}) {
      const std::string a = std::string(hierarchy) + "/a/", b = std::string(hierarchy) + "/b/";
      Temp.Write(a + "memory.max", "max");
      Temp.Write(a + "memory.current", "100");
      Temp.Write(a + "pids.max", "max");
      Temp.Write(a + "pids.current", "1");
      Temp.Write(b + "memory.max", "1000");
      Temp.Write(b + "memory.current", "700");
      Temp.Write(b + "memory.limit_in_bytes", "1000");
      Temp.Write(b + "memory.usage_in_bytes", "700");
      Temp.Write(b + "pids.max", "4");
      Temp.Write(b + "pids.current", "3");
    }
    Temp.Write("proc/self/mountinfo", c.mountinfo);
    Temp.Write("proc/self/cgroup", c.before);
    Restart();
    ExpectReadings(c.memoryBefore, c.tasksBefore);
    // Written in place, as the kernel's file changes under the module's open one.
    Temp.Write("proc/self/cgroup", c.after);
    // No Restart between the two readings: the module must see the new group on its next call.
    ExpectReadings(c.memoryAfter, c.tasksAfter);
    // A look fills Sizes(); its memory share then names where the lowest limit came from: Cgroup
    // for group b, Host otherwise.
    Module.BeginLook();
    Module.Call(kAddress, 0);
    Module.EndLook();
    ASSERT_TRUE(Module.Sizes().memory);
    EXPECT_EQ(Module.Sizes().memory->scope, c.scopeAfter);
  }
}

// The amounts behind each share are the ones of the limit that gave it: the machine's, or the
// cgroup level's that is lower.
TEST_F(KernelTree, TheSizesBehindTheSharesAreThoseOfTheLowestLimit) {
  using sys::LimitScope;
  using sys::ResourceShare;
  struct Case {
    const char* name;
    const char* memoryMax;
    const char* memoryCurrent;
    const char* pidsMax;
    const char* pidsCurrent;
    ResourceShare memory, tasks;
  };
  // The machine: 900000 of 1000000 kB available; 600 of 1000 task slots free.
  const ResourceShare hostMemory{921600000, 1024000000, LimitScope::Host};
  const ResourceShare hostTasks{600, 1000, LimitScope::Host};
  // With lower limits, 500 of 2000 and 25 of 100 fall below the machine's figures. At the same
  // shares, 900 of 1000 and 6 of 10 tie with the machine exactly, so Host is kept. 599 of 1000
  // slots against 600 wins for the cgroup, because the shares themselves are compared.
  const Case cases[] = {
      {"no limits", "max", "10", "max", "10", hostMemory, hostTasks},
      {"cgroup limits lower",
       "2000",
       "1500",
       "100",
       "75",
       {500, 2000, LimitScope::Cgroup},
       {25, 100, LimitScope::Cgroup}},
      // The same 90 % and 60 % exactly: the machine's own limit stays the one named.
      {"cgroup limits at the same shares", "1000", "100", "10", "4", hostMemory, hostTasks},
      // 59.9 %: a rounded percentage would tie with the machine's 60 %.
      {"a share lower by less than a percent",
       "max",
       "0",
       "1000",
       "401",
       hostMemory,
       {599, 1000, LimitScope::Cgroup}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Temp.Path() / "sys");
    const std::string dir = std::string(kLevels[2]) + "/";
    Temp.Write(dir + "memory.max", c.memoryMax);
    Temp.Write(dir + "memory.current", c.memoryCurrent);
    Temp.Write(dir + "pids.max", c.pidsMax);
    Temp.Write(dir + "pids.current", c.pidsCurrent);
    Restart();
    // Sizes() is read after a look whose kind-0 call took both shares.
    Module.BeginLook();
    Module.Call(kAddress, 0);
    Module.EndLook();
    EXPECT_EQ(Module.Sizes(), (sys::ResourceSizes{c.memory, c.tasks}));
  }
}

TEST_F(KernelTree, ACounterThatCannotBeReadInsideTheCallKeepsTheLastGoodValue) {
  // Never read successfully: nothing to go on but "all free".
  {
    // Each kind keeps its own last good value. With meminfo missing from the start, kinds 0 and 1
    // fall back to 100, while kind 2 needs only the task counters and reads 60.
    Temp.Remove("proc/meminfo");
    KernelUserModule fresh(Temp.Path());
    EXPECT_EQ(fresh.Call(kAddress, 0), 100);
    EXPECT_EQ(fresh.Call(kAddress, 1), 100);
    EXPECT_EQ(fresh.Call(kAddress, 2), 60);
  }
  Temp.Write("proc/meminfo", Meminfo("1000", "900"));
  Restart();
  ExpectReadings(90, 60);

  // Memory is unreadable and 700 of 1000 slots are taken. Kind 1 keeps 90 and kind 2 reads 30.
  // Kind 0, which needs both, keeps its own last value of 60 rather than min(90, 30).
  Temp.Write("proc/meminfo", "MemTotal: 1000 kB\n");
  Temp.Write("proc/loadavg", Loadavg("700"));
  EXPECT_EQ(Module.Call(kAddress, 1), 90);
  EXPECT_EQ(Module.Call(kAddress, 2), 30);
  EXPECT_EQ(Module.Call(kAddress, 0), 60);

  Temp.Write("proc/meminfo", Meminfo("1000", "500"));
  // Now the tasks are unreadable: kind 1 reads 50, kind 2 keeps 30 and kind 0 again keeps 60.
  Temp.Write("proc/loadavg", "garbage\n");
  EXPECT_EQ(Module.Call(kAddress, 1), 50);
  EXPECT_EQ(Module.Call(kAddress, 2), 30);
  EXPECT_EQ(Module.Call(kAddress, 0), 60);

  Temp.Write("proc/loadavg", Loadavg("800"));
  // Both readable again: min(50, 20), since 800 tasks leave 200 of 1000 slots.
  EXPECT_EQ(Module.Call(kAddress, 0), 20);
}

// A child that only waits to be ended. Its /proc/PID/oom_score_adj serves as a counter file
// holding a chosen number that stops reading once the child is gone, as the files of a removed
// cgroup do.
class Sleeper {
public:
  // The child waits in pause and ends with _exit, so it never returns into the test. The parent
  // writes the chosen value into the child's oom_score_adj. If fork failed, FPid is -1, the write
  // fails and the failure is reported.
  explicit Sleeper(int value) : FPid(fork()) {
    if (FPid == 0) {
      pause();
      _exit(0);
    }
    std::ofstream out(Counter());
    out << value;
    out.close();
    if (!out) ADD_FAILURE() << "cannot set " << Counter();
  }
  ~Sleeper() { End(); }
  std::filesystem::path Counter() const {
    return "/proc/" + std::to_string(FPid) + "/oom_score_adj";
  }
  void End() {
    // Kills and reaps the child once; FPid is -1 afterwards, so later calls and the destructor do
    // nothing.
    if (FPid <= 0) return;
    kill(FPid, SIGKILL);
    waitpid(FPid, nullptr, 0);
    FPid = -1;
  }

private:
  pid_t FPid;
};

TEST_F(KernelTree, ACgroupFileThatStopsReadingIsFoundAgainOrDropped) {
  struct Layout {
    const char* name;
    const char* mountinfo;
    const char* cgroup;
    std::filesystem::path dir;
    const char* max;
    const char* current;
  };
  const Layout layouts[] = {
      {"v2", kMountinfo, kCgroup, "sys/fs/cgroup/user.slice/app.scope", "memory.max",
       "memory.current"},
      {"v1", kV1Mountinfo, kV1Cgroup, "sys/fs/cgroup/memory/box/app", "memory.limit_in_bytes",
       "memory.usage_in_bytes"},
  };
  for (const auto& l : layouts) {
    SCOPED_TRACE(l.name);
    std::filesystem::remove_all(Temp.Path() / "sys");
    Temp.Write("proc/self/mountinfo", l.mountinfo);
    Temp.Write("proc/self/cgroup", l.cgroup);
    // The current-usage file is a link to a Sleeper's counter, so its target can vanish while the
    // path stays.
    const auto link = Temp.Path() / l.dir / l.current;
    Temp.Write(l.dir / l.max, "1000");
    Sleeper first(700);
    std::filesystem::create_symlink(first.Counter(), link);
    Restart();
    // 700 of 1000 gives 30. After max becomes 2000, 1300 of 2000 gives 65. With the second
    // Sleeper's 500, 1500 of 2000 gives 75.
    ExpectReadings(30, 60);
    // Each call reads the counter afresh.
    Temp.Write(l.dir / l.max, "2000");
    ExpectReadings(65, 60);

    // The cgroup goes and the same path now leads to another one.
    Sleeper second(500);
    // The first child ends while the second already exists, and the link is replaced to point at
    // the second child's counter.
    first.End();
    std::filesystem::remove(link);
    std::filesystem::create_symlink(second.Counter(), link);
    ExpectReadings(75, 60);

    // Gone for good: the limit is left out, and the calls go on without it.
    second.End();
    // With the link's target gone, the cgroup limit is dropped and the machine's 90 holds, on this
    // call and the next.
    ExpectReadings(90, 60);
    ExpectReadings(90, 60);
  }
}

TEST_F(KernelTree, AMachineCounterLostMidRunFailsLoadOrLookupUntilItIsBack) {
  // threads-max 1000, pid_max 501: 500 task slots, 400 tasks.
  Sleeper pidMax(501);
  // pid_max becomes a link to the Sleeper's counter of 501: 500 slots and 400 tasks leave 20 %
  // free.
  Temp.Remove("proc/sys/kernel/pid_max");
  std::filesystem::create_symlink(pidMax.Counter(), Temp.Path() / "proc/sys/kernel/pid_max");
  Restart();
  ExpectReadings(90, 20);

  // The reading in progress keeps its last good value; the next one cannot load.
  pidMax.End();
  // Call keeps its last good 20, while a new Load fails as long as pid_max cannot be opened.
  EXPECT_EQ(Module.Call(kAddress, 2), 20);
  EXPECT_LT(Module.Load("user.exe"), 32);

  Temp.Remove("proc/sys/kernel/pid_max");
  // A readable pid_max that is not a count: Load succeeds and Lookup fails.
  Temp.Write("proc/sys/kernel/pid_max", "garbage\n");
  EXPECT_EQ(Module.Load("user.exe"), KernelUserModule::kUserHandle);
  EXPECT_EQ(Module.Lookup(KernelUserModule::kUserHandle, "GetFreeSystemResources"), 0u);

  Temp.Write("proc/sys/kernel/pid_max", "32768\n");
  ExpectReadings(90, 60);
}

// Runs against the real machine through a default-built module, so only the ranges and the kind-0
// rule can be checked.
TEST(KernelUserModuleOnThisMachine, ReadingsAreConsistentPercentages) {
  KernelUserModule module;
  const auto handle = module.Load("user.exe");
  ASSERT_EQ(handle, KernelUserModule::kUserHandle);
  ASSERT_EQ(module.Lookup(handle, "GetFreeSystemResources"), kAddress);
  // The readings of a look come from one read of the counters, however fast they move.
  for (int look = 0; look < 20; ++look) {
    module.BeginLook();
    const auto system = module.Call(kAddress, 0);
    const auto memory = module.Call(kAddress, 1);
    const auto tasks = module.Call(kAddress, 2);
    module.EndLook();
    ASSERT_LE(std::max({system, memory, tasks}), 100);
    // Within a look all three kinds share one read, so this holds on every pass.
    ASSERT_EQ(system, std::min(memory, tasks));
  }
  // The counters move between reads; kind 0 is checked against a pair of kinds 1 and 2 that
  // held still around it.
  for (int attempt = 0; attempt < 20; ++attempt) {
    const auto memory = module.Call(kAddress, 1);
    const auto tasks = module.Call(kAddress, 2);
    const auto system = module.Call(kAddress, 0);
    const auto memoryAfter = module.Call(kAddress, 1);
    const auto tasksAfter = module.Call(kAddress, 2);
    for (auto value : {memory, tasks, system, memoryAfter, tasksAfter})
      ASSERT_LE(value, 100);
    // Kind 0 can be held to the minimum only when kinds 1 and 2 were the same before and after it;
    // the first such attempt ends the test.
    if (memory == memoryAfter && tasks == tasksAfter) {
      EXPECT_EQ(system, std::min(memory, tasks));
      return;
    }
  }
  // Reached only when a counter moved in all 20 attempts.
  GTEST_SKIP() << "counters never held still for a whole reading";
}

} // namespace
