#pragma once

#include "system/MemoryRegistry.h"
#include "system/SystemQueries.h"

#include <cstdint>
#include <map>
#include <string>

// The facts of the machine a scenario describes; the driver never reads the real machine.
// Unset facts keep these defaults: processor 586; no version record, kernel "Linux" "6.1.0";
// 2 GiB of memory; a drive C of 20 GiB; registered owner "Velmora User", an empty
// organisation, a key that allows all access.
struct MachineFacts {
  std::uint32_t Processor = 586;
  std::uint32_t PlatformId = 2, Major = 0, Minor = 0, Build = 0;
  bool VersionQueryFails = true;
  std::string KernelName = "Linux", KernelRelease = "6.1.0";
  std::uint64_t Memory = 2147483648ULL;
  bool DriveC = true;
  std::uint64_t DriveCBytes = 21474836480ULL;
  struct RegistryValue {
    std::string type; // sz, expand-sz, dword, empty, missing
    std::string text;
    std::uint32_t number = 0;
  };
  std::map<std::string, RegistryValue> Registry;
  bool RegistryDenied = false;
};

// The system queries of a scenario's machine.
class ScriptMachine : public sys::SystemQueries {
public:
  explicit ScriptMachine(const MachineFacts& facts) : FFacts(facts) {}

  std::uint32_t ProcessorType() override { return FFacts.Processor; }
  bool GetVersionEx(sys::OSVersionInfo& info) override;
  sys::KernelIdentity Kernel() override { return {FFacts.KernelName, FFacts.KernelRelease}; }
  std::uint64_t TotalPhysicalMemory() override { return FFacts.Memory; }
  std::optional<std::uint64_t> DriveCSize() override;

private:
  const MachineFacts& FFacts;
};

// Fills registry with the scenario's machine registry: the defaults, then its registry lines.
void LoadScriptRegistry(const MachineFacts& facts, sys::MemoryRegistry& registry);
