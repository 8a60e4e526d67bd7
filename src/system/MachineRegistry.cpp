/*
 * Builds this run's registry, either loaded whole from the text file an environment variable names
 * or filled with the user's full name from the password database and an empty organisation.
 */
#include "system/MachineRegistry.h"

#include "system/RegistryText.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace sys {

std::optional<std::string> RegisteredOwnerOf(unsigned uid) {
  // sysconf may give -1 when it has no hint, so 1024 bytes are tried then; each ERANGE from
  // getpwuid_r doubles the buffer until it reaches 1 MiB.
  long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 1024);
  struct passwd entry {};
  struct passwd* found = nullptr;
  int error;
  while ((error = getpwuid_r(static_cast<uid_t>(uid), &entry, buffer.data(), buffer.size(),
                             &found)) == ERANGE &&
         buffer.size() < 1024 * 1024)
    buffer.resize(buffer.size() * 2);
  if (error != 0 || !found) return std::nullopt;
  std::string fullName = found->pw_gecos ? found->pw_gecos : "";
  // The comment field's first comma-separated part is the full name: "Full Name,Room 4" gives
  // "Full Name", and a field without a comma is kept whole.
  fullName = fullName.substr(0, fullName.find(','));
  if (fullName.empty()) fullName = found->pw_name ? found->pw_name : "";
  return fullName;
}

std::unique_ptr<MemoryRegistry> MakeMachineRegistry() {
  auto registry = std::make_unique<MemoryRegistry>();
  if (const char* file = std::getenv("VELMORA_REGISTRY")) {
    if (std::optional<std::string> text = ReadRegistryFile(file))
      LoadRegistryText(*text, *registry);
    return registry;
  }
  if (std::optional<std::string> owner = RegisteredOwnerOf(getuid()))
    registry->SetText(HKEY_LOCAL_MACHINE, kWindowsCurrentVersion, "RegisteredOwner", *owner);
  registry->SetText(HKEY_LOCAL_MACHINE, kWindowsCurrentVersion, "RegisteredOrganization", "");
  return registry;
}

} // namespace sys
