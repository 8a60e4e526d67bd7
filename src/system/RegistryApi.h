#pragma once

#include <cstdint>
#include <string>

namespace sys {

// Handles and codes of the registry functions, with the values the platform gives them.
using HKEY = std::uintptr_t;
constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002;
constexpr HKEY HKEY_USERS = 0x80000003;

using REGSAM = std::uint32_t;
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_CREATE_LINK = 0x0020;
constexpr REGSAM KEY_READ = 0x00020019;
constexpr REGSAM KEY_ALL_ACCESS = 0x000F003F;
// The rights that change a key: a key that allows reading only refuses them.
constexpr REGSAM KEY_WRITE_RIGHTS = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK;

constexpr std::uint32_t REG_NONE = 0;
constexpr std::uint32_t REG_SZ = 1;
constexpr std::uint32_t REG_EXPAND_SZ = 2;
constexpr std::uint32_t REG_BINARY = 3;
constexpr std::uint32_t REG_DWORD = 4;

using LONG = std::int32_t;
constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_BADKEY = 1010;

// The registry functions the registry classes are built on: keys with subkeys and typed values.
// Subkey paths are relative to the key given, parts separated by "\"; names ignore ASCII case.
class RegistryApi {
public:
  virtual ~RegistryApi() = default;
  // Opens the subkey path of key (key itself for an empty path) with the access asked.
  virtual LONG RegOpenKeyEx(HKEY key, const std::string& subKey, REGSAM access, HKEY& result) = 0;
  // Opens the subkey path of key, creating the keys that are missing on the way.
  virtual LONG RegCreateKeyEx(HKEY key, const std::string& subKey, REGSAM access, HKEY& result) = 0;
  // The type and data of a value of an open key ("" names the key's default value). Without a
  // buffer (data null) only type and size are given; a buffer smaller than the data gives
  // ERROR_MORE_DATA with the size needed.
  virtual LONG RegQueryValueEx(HKEY key, const std::string& name, std::uint32_t* type,
                               std::uint8_t* data, std::uint32_t& size) = 0;
  // Writes a key's changes to disk.
  virtual LONG RegFlushKey(HKEY key) = 0;
  // Closes a key that an open or create returned; root keys stay open.
  virtual LONG RegCloseKey(HKEY key) = 0;
};

// The registry in force; the program entry installs one before any window exists.
RegistryApi& Registries();
void SetRegistry(RegistryApi* registry);

} // namespace sys
