/*
 * Serves the scripted machine facts to the program. Version and drive queries answer from
 * MachineFacts, and LoadScriptRegistry writes the scripted registry values under
 * kWindowsCurrentVersion in HKEY_LOCAL_MACHINE.
 */
#include "script/ScriptMachine.h"

#include "system/MachineRegistry.h"

bool ScriptMachine::GetVersionEx(sys::OSVersionInfo& info) {
  // A failing version query leaves info untouched.
  if (FFacts.VersionQueryFails) return false;
  info.dwPlatformId = FFacts.PlatformId;
  info.dwMajorVersion = FFacts.Major;
  info.dwMinorVersion = FFacts.Minor;
  info.dwBuildNumber = FFacts.Build;
  return true;
}

std::optional<std::uint64_t> ScriptMachine::DriveCSize() {
  if (!FFacts.DriveC) return std::nullopt;
  return FFacts.DriveCBytes;
}

void LoadScriptRegistry(const MachineFacts& facts, sys::MemoryRegistry& registry) {
  using namespace sys;
  const char* key = kWindowsCurrentVersion;
  // The defaults are written first, so a scenario's line for the same name overrides them.
  registry.SetText(HKEY_LOCAL_MACHINE, key, "RegisteredOwner", "Velmora User");
  registry.SetText(HKEY_LOCAL_MACHINE, key, "RegisteredOrganization", "");
  for (const auto& [name, value] : facts.Registry) {
    if (value.type == "sz") {
      registry.SetText(HKEY_LOCAL_MACHINE, key, name, value.text);
    } else if (value.type == "expand-sz") {
      registry.SetText(HKEY_LOCAL_MACHINE, key, name, value.text, REG_EXPAND_SZ);
    } else if (value.type == "dword") {
      registry.SetDword(HKEY_LOCAL_MACHINE, key, name, value.number);
    } else if (value.type == "empty") {
      registry.SetValue(HKEY_LOCAL_MACHINE, key, name, REG_SZ, std::string());
    } else {
      // Any other type, in practice "missing", deletes the value, so a scenario can remove a
      // default such as RegisteredOwner.
      registry.DeleteValue(HKEY_LOCAL_MACHINE, key, name);
    }
  }
  registry.SetReadOnly(HKEY_LOCAL_MACHINE, key, facts.RegistryDenied);
}
