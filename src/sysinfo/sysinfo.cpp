#include "sysinfo/sysinfo.h"

#include "sysinfo/QvRegIniFile.h"
#include "system/SystemQueries.h"

#include <charconv>
#include <cstdint>

namespace {

std::string ProcessorClass(std::uint32_t processorType) {
  switch (processorType) {
  case 386:
    return "Intel 386";
  case 486:
    return "Intel 486";
  case 586:
    return "Intel Pentium";
  default:
    return std::string();
  }
}

std::string PlatformName(std::uint32_t platformId) {
  switch (platformId) {
  case 0:
    return "Windows 3.1";
  case 1:
    return "Windows 95";
  case 2:
    return "Windows NT";
  default:
    return std::string();
  }
}

// Major, minor and patch level of a kernel release such as "6.1.0-18-amd64"; a part that is
// missing or does not read as a number is 0.
sys::OSVersionInfo VersionOfRelease(const std::string& release) {
  std::uint32_t parts[3] = {0, 0, 0};
  const char* at = release.data();
  const char* end = release.data() + release.size();
  for (std::uint32_t& part : parts) {
    auto [stop, error] = std::from_chars(at, end, part);
    if (error != std::errc()) {
      part = 0;
      break;
    }
    if (stop == end || *stop != '.') break;
    at = stop + 1;
  }
  sys::OSVersionInfo version;
  version.dwMajorVersion = parts[0];
  version.dwMinorVersion = parts[1];
  version.dwBuildNumber = parts[2];
  return version;
}

// "%d": a signed 32-bit number, as the format writes a DWORD.
std::string SignedText(std::uint32_t value) {
  return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace

TSysInfo::TSysInfo(TComponent* owner) : TComponent(owner) {
  {
    TQvRegIniFile registry("\\SOFTWARE\\Microsoft\\Windows", sys::HKEY_LOCAL_MACHINE);
    FOrganisation = registry.ReadString("CurrentVersion", "RegisteredOrganization", "Failure");
    FOwner = registry.ReadString("CurrentVersion", "RegisteredOwner", "Failure");
  }

  sys::SystemQueries& system = sys::Queries();
  FCPU = ProcessorClass(system.ProcessorType());

  sys::OSVersionInfo version;
  if (system.GetVersionEx(version)) {
    FOperatingSystem = PlatformName(version.dwPlatformId);
  } else {
    // No version record (Linux): the kernel's name and release stand in for it.
    sys::KernelIdentity kernel = system.Kernel();
    FOperatingSystem = kernel.Name;
    version = VersionOfRelease(kernel.Release);
  }
  FWinVersion = SignedText(version.dwMajorVersion) + "." + SignedText(version.dwMinorVersion);
  FBuild = std::to_string(version.dwBuildNumber & 0xFFFF);

  // Byte counts are 64-bit, so memory and drives of 2 GiB and more are shown in full.
  FTotalMemory = std::to_string(system.TotalPhysicalMemory() / 1024) + " KB";
  if (std::optional<std::uint64_t> size = system.DriveCSize())
    FDriveC = std::to_string(*size / (1024 * 1024)) + " MB";
}

TSysInfo::~TSysInfo() = default;

std::optional<std::string> TSysInfo::GetPropertyText(const std::string& name) const {
  if (name == "Organisation") return FOrganisation;
  if (name == "Owner") return FOwner;
  if (name == "CPU") return FCPU;
  if (name == "OperatingSystem") return FOperatingSystem;
  if (name == "WinVersion") return FWinVersion;
  if (name == "Build") return FBuild;
  if (name == "TotalMemory") return FTotalMemory;
  if (name == "DriveC") return FDriveC;
  return TComponent::GetPropertyText(name);
}
