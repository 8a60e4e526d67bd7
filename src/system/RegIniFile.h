#pragma once

#include "system/Registry.h"

#include <string>

// The registry seen as an ini file: the open key is the file, its subkeys the sections, their
// values the keys.
class TRegIniFile : public TRegistry {
public:
  // Opens (or creates) fileName below HKEY_CURRENT_USER.
  explicit TRegIniFile(const std::string& fileName, sys::REGSAM access = sys::KEY_ALL_ACCESS);

  const std::string& FileName() const { return FFileName; }

  // The text value ident of the subkey section, or defaultText when the subkey cannot be
  // opened or has no such value. The open key is the same afterwards.
  std::string ReadString(const std::string& section, const std::string& ident,
                         const std::string& defaultText);

protected:
  // For derived readers that choose root and path themselves: no key is opened.
  explicit TRegIniFile(sys::REGSAM access) : TRegistry(access) {}
  void SetFileName(std::string fileName) { FFileName = std::move(fileName); }

private:
  std::string FFileName;
};
