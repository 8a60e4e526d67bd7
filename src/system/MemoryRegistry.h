#pragma once

#include "system/RegistryApi.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace sys {

// A registry held in memory: the four root keys, keys made on demand, typed values. Nothing
// is ever written to disk. Keys nest at most 512 levels below their root, as on the platform. A key
// can be made read-only, as the machine part of the registry is for a user who may not change it:
// opening it for writing is then refused.
class MemoryRegistry : public RegistryApi {
public:
  MemoryRegistry();

  // Building the registry: the key at path (below root) is created as needed.
  void SetValue(HKEY root, const std::string& path, const std::string& name, std::uint32_t type,
                std::string data);
  // A text value as stored: its characters and the terminating NUL.
  void SetText(HKEY root, const std::string& path, const std::string& name, const std::string& text,
               std::uint32_t type = REG_SZ);
  // A 32-bit number as stored: four bytes, the lowest first.
  void SetDword(HKEY root, const std::string& path, const std::string& name, std::uint32_t value);
  void DeleteValue(HKEY root, const std::string& path, const std::string& name);
  void SetReadOnly(HKEY root, const std::string& path, bool readOnly);

  LONG RegOpenKeyEx(HKEY key, const std::string& subKey, REGSAM access, HKEY& result) override;
  LONG RegCreateKeyEx(HKEY key, const std::string& subKey, REGSAM access, HKEY& result) override;
  LONG RegQueryValueEx(HKEY key, const std::string& name, std::uint32_t* type, std::uint8_t* data,
                       std::uint32_t& size) override;
  LONG RegFlushKey(HKEY key) override;
  LONG RegCloseKey(HKEY key) override;

  // How many keys are open now, roots not counted.
  std::size_t OpenKeys() const { return FOpen.size(); }

private:
  struct NameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  struct Value {
    std::uint32_t type = REG_NONE;
    std::string data;
  };
  struct Key {
    std::map<std::string, std::unique_ptr<Key>, NameLess> subKeys;
    std::map<std::string, Value, NameLess> values;
    bool readOnly = false;
    int depth = 0; // levels below its root
  };

  // Open finds keys only; Create makes the missing ones as the program may (never below a
  // read-only key); Build makes them whatever the marks say.
  enum class Walking { Open, Create, Build };

  Key* Find(HKEY key);
  // The key at path below from, or null with the reason in error.
  Key* Walk(Key& from, std::string_view path, Walking how, LONG& error);
  // The key at path below root, made as needed; null when the path is too deep.
  Key* MakePath(HKEY root, const std::string& path);
  LONG Open(HKEY key, const std::string& subKey, REGSAM access, bool create, HKEY& result);

  std::map<HKEY, Key> FRoots;
  std::map<HKEY, Key*> FOpen;
  HKEY FNextHandle = 0x100;
};

} // namespace sys
