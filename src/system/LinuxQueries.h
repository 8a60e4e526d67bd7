#pragma once

#include "system/SystemQueries.h"

namespace sys {

// The real machine: the processor class a 32-bit program would see, the kernel's identity in
// place of a version record, the kernel's count of physical memory and the root file system
// as drive C.
class LinuxQueries : public SystemQueries {
public:
  std::uint32_t ProcessorType() override;
  bool GetVersionEx(OSVersionInfo& info) override;
  KernelIdentity Kernel() override;
  std::uint64_t TotalPhysicalMemory() override;
  std::optional<std::uint64_t> DriveCSize() override;
};

} // namespace sys
