/*
 * Checks the system facts collector against the Linux machine it runs on. It installs the real
 * queries and the machine registry, builds a TSysInfo, and compares each field with what
 * /proc/meminfo, the root file system's capacity and uname report. VELMORA_REGISTRY is removed for
 * the test and put back at the end, where both global hooks are also reset to null.
 */
#include "sysinfo/sysinfo.h"
#include "system/LinuxQueries.h"
#include "system/MachineRegistry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

// MemTotal of /proc/meminfo, in KB.
std::string MemTotalKB() {
  std::ifstream meminfo("/proc/meminfo");
  std::string name, value;
  // Reads whitespace-separated words in pairs, name then number, and stops at MemTotal:; "?" when
  // no pair matches.
  while (meminfo >> name >> value)
    if (name == "MemTotal:") return value;
  return "?";
}

// The collector on this machine, with the seeded registry: the facts as the system tools see
// them, the sizes in full.
TEST(RealMachine, CollectorShowsThisMachine) {
  std::optional<std::string> saved;
  // Saves the variable if it is set, then removes it for the length of the test; it is restored at
  // the end.
  if (const char* value = std::getenv("VELMORA_REGISTRY")) saved = value;
  unsetenv("VELMORA_REGISTRY");
  sys::LinuxQueries queries;
  sys::SetQueries(&queries);
  auto registry = sys::MakeMachineRegistry();
  sys::SetRegistry(registry.get());

  TSysInfo info(nullptr);

#if defined(__i386__) || defined(__x86_64__)
  EXPECT_EQ(info.CPU(), "Intel Pentium");
#else
  EXPECT_EQ(info.CPU(), "");
#endif
  EXPECT_EQ(info.TotalMemory(), MemTotalKB() + " KB");
  std::uintmax_t root = std::filesystem::space("/").capacity;
  // Capacity in whole megabytes, rounded down: 500107862016 bytes gives 476940 MB.
  EXPECT_EQ(info.DriveC(), std::to_string(root / (1024 * 1024)) + " MB");

  struct utsname names {};
  ASSERT_EQ(uname(&names), 0);
  unsigned major = 0, minor = 0, patch = 0;
  // A release such as 5.15.0-91-generic gives major 5, minor 15 and patch 0; at least major and
  // minor must parse, and a missing patch stays 0.
  ASSERT_GE(std::sscanf(names.release, "%u.%u.%u", &major, &minor, &patch), 2);
  EXPECT_EQ(info.OperatingSystem(), "Linux");
  EXPECT_EQ(info.WinVersion(), std::to_string(major) + "." + std::to_string(minor));
  EXPECT_EQ(info.Build(), std::to_string(patch));
  EXPECT_EQ(info.Owner(), sys::RegisteredOwnerOf(getuid()).value_or("Failure"));
  EXPECT_EQ(info.Organisation(), "");

  sys::SetRegistry(nullptr);
  sys::SetQueries(nullptr);
  if (saved) setenv("VELMORA_REGISTRY", saved->c_str(), 1);
}

} // namespace
