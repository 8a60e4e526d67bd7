#pragma once

#include "system/MemoryRegistry.h"

#include <memory>
#include <optional>
#include <string>

namespace sys {

// Where the system keeps the registered owner and organisation, below HKEY_LOCAL_MACHINE.
constexpr const char* kWindowsCurrentVersion = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

// The registry of this run. When VELMORA_REGISTRY is set at all, the registry text file it
// names (see RegistryText.h) is the whole registry; a file that cannot be read gives an empty
// one, so a mistake shows as "Failure" rather than as the user's real name. Otherwise the
// registry holds the registered owner from the password database and an empty organisation.
std::unique_ptr<MemoryRegistry> MakeMachineRegistry();

// The user's full name from the password database: the text before the first comma of the
// comment field, or the login name when that is empty; nothing when the user has no entry.
std::optional<std::string> RegisteredOwnerOf(unsigned uid);

} // namespace sys
