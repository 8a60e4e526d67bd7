#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sys {

// The version record of the system: major and minor version, build number, platform id.
struct OSVersionInfo {
  std::uint32_t dwMajorVersion = 0;
  std::uint32_t dwMinorVersion = 0;
  std::uint32_t dwBuildNumber = 0;
  std::uint32_t dwPlatformId = 0;
};

// What the kernel calls itself when there is no version record: "Linux" and "6.1.0-18-amd64".
struct KernelIdentity {
  std::string Name;
  std::string Release;
};

// The facts the system-information collector asks of the machine. One implementation reads
// the real machine; a scenario or a test stands in another.
class SystemQueries {
public:
  virtual ~SystemQueries() = default;
  // The processor type as reported to a 32-bit program (386, 486, 586, ...).
  virtual std::uint32_t ProcessorType() = 0;
  // The version record, or false when the system has none to give.
  virtual bool GetVersionEx(OSVersionInfo& info) = 0;
  // The kernel's name and release; meaningful when GetVersionEx fails.
  virtual KernelIdentity Kernel() = 0;
  // The total physical memory in bytes.
  virtual std::uint64_t TotalPhysicalMemory() = 0;
  // The total size of drive C in bytes, or nothing when it cannot be queried.
  virtual std::optional<std::uint64_t> DriveCSize() = 0;
};

// The queries in force; the program entry installs them before any window exists.
SystemQueries& Queries();
void SetQueries(SystemQueries* queries);

} // namespace sys
