// The registry text file on any text: no crash, no undefined behaviour, and the collector's two
// reads through the registry classes answer with a text or a registry error, nothing else.
#include "system/MemoryRegistry.h"
#include "system/RegIniFile.h"
#include "system/RegistryText.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sys::MemoryRegistry registry;
  sys::LoadRegistryText(std::string_view(reinterpret_cast<const char*>(data), size), registry);
  sys::SetRegistry(&registry);
  for (const char* name : {"RegisteredOwner", "RegisteredOrganization"}) {
    try {
      TRegIniFile file("SOFTWARE\\Microsoft\\Windows");
      file.SetRootKey(sys::HKEY_LOCAL_MACHINE);
      file.OpenKey("SOFTWARE\\Microsoft\\Windows", false);
      file.ReadString("CurrentVersion", name, "");
    } catch (const ERegistryException&) {
      // A value of the wrong type fails as the registry classes say: not a fault.
    }
  }
  sys::SetRegistry(nullptr);
  return 0;
}
