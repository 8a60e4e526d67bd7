/*
 * Answers the system queries from the running kernel through uname, sysinfo and statvfs; a call
 * that fails gives an empty answer (0, nothing or an empty identity).
 */
#include "system/LinuxQueries.h"

#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

namespace sys {

std::uint32_t LinuxQueries::ProcessorType() {
  // Every x86 processor since the Pentium reports itself as 586 to a 32-bit program.
#if defined(__i386__) || defined(__x86_64__)
  return 586;
#else
  return 0;
#endif
}

// Always false: the kernel's identity comes from Kernel instead.
bool LinuxQueries::GetVersionEx(OSVersionInfo&) {
  return false;
}

KernelIdentity LinuxQueries::Kernel() {
  struct utsname names {};
  if (uname(&names) != 0) return {};
  return {names.sysname, names.release};
}

std::uint64_t LinuxQueries::TotalPhysicalMemory() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  // sysinfo counts memory in units of mem_unit bytes, so the product is the byte count.
  return static_cast<std::uint64_t>(info.totalram) * info.mem_unit;
}

std::optional<std::uint64_t> LinuxQueries::DriveCSize() {
  struct statvfs info {};
  if (statvfs("/", &info) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(info.f_blocks) * info.f_frsize;
}

} // namespace sys
